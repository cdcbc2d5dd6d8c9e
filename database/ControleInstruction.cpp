#include "database/ControleInstruction.h"

#include <cctype>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/TablesProjet.h"

bool LireColonnesConfiguration(FireBEmbed* base, TColonnesConfiguration& colonnes) {
  std::string sql =
      "select trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
      "where RDB$RELATION_NAME in (";
  const char* separateur = "'";
  for (const TTableProjet& t : TablesProjet) {
    sql += separateur + std::string(t.Table) + "'";
    separateur = ", '";
  }
  sql += ");";
  std::vector<std::string> lignes;
  if (LireListeTextes(base, sql, lignes) < 0) return false;
  colonnes.clear();
  for (const std::string& ligne : lignes) {
    const std::size_t point = ligne.find('.');
    colonnes[ligne.substr(0, point)].insert(ligne.substr(point + 1));
  }
  return colonnes.size() == TablesProjet.size();
}

namespace {

// Reads the statement token by token; any departure from the one shape fails it.
class TAnalyse {
 public:
  explicit TAnalyse(std::string_view texte) : texte_(texte) {}

  bool Conforme(const TColonnesConfiguration& colonnes) {
    if (!MotCle("INSERT") || !Blanc() || !MotCle("INTO") || !Blanc()) return false;
    const auto table = colonnes.find(Identifiant());
    if (table == colonnes.end()) return false;
    Blancs();
    if (!Signe('(')) return false;
    std::set<std::string> vues;
    do {
      Blancs();
      const std::string colonne = Identifiant();
      if (!table->second.count(colonne) || !vues.insert(colonne).second) return false;
      Blancs();
    } while (Signe(','));
    if (!Signe(')')) return false;
    Blancs();
    if (!MotCle("VALUES")) return false;
    Blancs();
    if (!Signe('(')) return false;
    std::size_t valeurs = 0;
    do {
      Blancs();
      if (!Litteral()) return false;
      ++valeurs;
      Blancs();
    } while (Signe(','));
    if (!Signe(')')) return false;
    Blancs();
    return valeurs == vues.size() && Signe(';') && position_ == texte_.size();
  }

 private:
  bool Fin() const { return position_ >= texte_.size(); }
  char Courant() const { return texte_[position_]; }
  static bool Lettre(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
  static bool Chiffre(char c) { return c >= '0' && c <= '9'; }

  bool Blanc() {
    if (Fin() || Courant() != ' ') return false;
    Blancs();
    return true;
  }
  void Blancs() {
    while (!Fin() && Courant() == ' ') ++position_;
  }
  bool Signe(char signe) {
    if (Fin() || Courant() != signe) return false;
    ++position_;
    return true;
  }
  // A keyword is read as a whole name, so "INSERTINTO" is not "INSERT".
  bool MotCle(std::string_view mot) { return Identifiant() == mot; }
  // An unquoted name, upper-cased as the database folds it; empty when none starts here.
  std::string Identifiant() {
    std::string nom;
    if (Fin() || !Lettre(Courant())) return nom;
    while (!Fin() && (Lettre(Courant()) || Chiffre(Courant()) || Courant() == '_' ||
                      Courant() == '$')) {
      nom.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(Courant()))));
      ++position_;
    }
    return nom;
  }
  bool Litteral() {
    if (Fin()) return false;
    if (Courant() == '\'') return Texte();
    Signe('-');
    if (Fin() || !Chiffre(Courant())) return false;
    while (!Fin() && Chiffre(Courant())) ++position_;
    return true;
  }
  // A quoted text; a doubled quote stays inside it.
  bool Texte() {
    ++position_;
    while (!Fin()) {
      if (Courant() == '\'') {
        if (position_ + 1 < texte_.size() && texte_[position_ + 1] == '\'') {
          position_ += 2;
          continue;
        }
        ++position_;
        return true;
      }
      if (Courant() == '\r' || Courant() == '\n') return false;
      ++position_;
    }
    return false;
  }

  std::string_view texte_;
  std::size_t position_ = 0;
};

}  // namespace

bool InstructionConforme(std::string_view instruction, const TColonnesConfiguration& colonnes) {
  return TAnalyse(instruction).Conforme(colonnes);
}
