/*
 * Checks that a project-file statement has the single INSERT shape and splits it into table,
 * columns and values. LireColonnesConfiguration first loads the allowed columns of each
 * configuration table from the system tables. TAnalyse then walks the text once with a moving
 * position, matching names against that map, and LireInstruction reports Conforme, TexteRefuse or
 * NonConforme. InsertionPreparee rebuilds a parameterised insert from an accepted statement.
 */
#include "database/ControleInstruction.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/TablesProjet.h"
#include "database/TexteAcceptable.h"

bool LireColonnesConfiguration(FireBEmbed* base, TColonnesConfiguration& colonnes) {
  std::string sql =
      "select trim(RDB$RELATION_NAME) || '.' || trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
      "where RDB$RELATION_NAME in (";
  // The first name opens with a bare quote and each later one with a comma, so two tables A and B
  // give in ('A', 'B');.
  const char* separateur = "'";
  for (const TTableProjet& t : TablesProjet) {
    sql += separateur + std::string(t.Table) + "'";
    separateur = ", '";
  }
  sql += ");";
  std::vector<std::string> lignes;
  if (LireListeTextes(base, sql, lignes) < 0) return false;
  // The map is cleared only after a successful read, so a failing read leaves it as it was.
  colonnes.clear();
  for (const std::string& ligne : lignes) {
    const std::size_t point = ligne.find('.');
    // Each row is TABLE.COLUMN, split at its first point.
    colonnes[ligne.substr(0, point)].insert(ligne.substr(point + 1));
  }
  // A table with no column rows is missing from the map, which then has fewer keys than
  // TablesProjet and gives false.
  return colonnes.size() == TablesProjet.size();
}

namespace {

// Reads the statement token by token; any departure from the one shape fails it.
class TAnalyse {
 public:
  explicit TAnalyse(std::string_view texte) : texte_(texte) {}

  TInstructionLue Lire(const TColonnesConfiguration& colonnes) {
    TInstructionLue lue;
    // A refused text outranks the generic failure only when the failure came from Texte; any other
    // departure gives NonConforme.
    lue.Verdict = Conforme(colonnes, lue) ? TVerdictInstruction::Conforme
                  : texteRefuse_          ? TVerdictInstruction::TexteRefuse
                                          : TVerdictInstruction::NonConforme;
    return lue;
  }

 private:
  bool Conforme(const TColonnesConfiguration& colonnes, TInstructionLue& lue) {
    TInsertion& insertion = lue.Insertion;
    // At least one space must follow INSERT and INTO, while spaces around parentheses and commas
    // are optional.
    if (!MotCle("INSERT") || !Blanc() || !MotCle("INTO") || !Blanc()) return false;
    const auto table = colonnes.find(Identifiant());
    if (table == colonnes.end()) return false;
    insertion.Table = table->first;
    Blancs();
    if (!Signe('(')) return false;
    std::set<std::string> vues;
    do {
      Blancs();
      const std::string colonne = Identifiant();
      // A column foreign to the table fails the statement, and so does a column named twice, as in
      // (A, A).
      if (!table->second.count(colonne) || !vues.insert(colonne).second) return false;
      insertion.Colonnes.push_back(colonne);
      Blancs();
    } while (Signe(','));
    if (!Signe(')')) return false;
    Blancs();
    if (!MotCle("VALUES")) return false;
    Blancs();
    if (!Signe('(')) return false;
    do {
      Blancs();
      if (!Litteral(insertion.Valeurs)) {
        // Only a refused text carries its text out; a malformed number leaves texteRefuse_ false.
        if (texteRefuse_) lue.Texte = std::move(texteLu_);
        return false;
      }
      Blancs();
    } while (Signe(','));
    if (!Signe(')')) return false;
    Blancs();
    // The ';' must be the very last character, so even a trailing space makes the statement
    // nonconforming.
    return insertion.Valeurs.size() == insertion.Colonnes.size() && Signe(';') &&
           position_ == texte_.size();
  }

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
  bool Litteral(std::vector<fb::Value>& valeurs) {
    if (Fin()) return false;
    if (Courant() == '\'') return Texte(valeurs);
    const bool negatif = Signe('-');
    if (Fin() || !Chiffre(Courant())) return false;
    // Accumulated below zero, where the range reaches one step further.
    std::int64_t valeur = 0;
    constexpr std::int64_t Plus = std::numeric_limits<std::int64_t>::min();
    while (!Fin() && Chiffre(Courant())) {
      const int chiffre = Courant() - '0';
      // This stops before valeur * 10 - chiffre would pass below the minimum, and because division
      // truncates toward zero the bound is exact. For the digits 9223372036854775808, the final 8
      // lands exactly on the minimum; a final 9 there would be refused.
      if (valeur < (Plus + chiffre) / 10) return false;  // beyond any column's range
      valeur = valeur * 10 - chiffre;
      ++position_;
    }
    if (!negatif) {
      // Without a minus sign the minimum cannot be negated, so 9223372036854775808 is refused
      // while -9223372036854775808 is accepted.
      if (valeur == Plus) return false;
      valeur = -valeur;
    }
    valeurs.emplace_back(valeur);
    return true;
  }
  // A quoted text; a doubled quote stays inside it, once. A text that a saved file could not
  // hold is refused as such, and so is one that runs to the end of the statement: the loader
  // cut it at a ';' it held.
  bool Texte(std::vector<fb::Value>& valeurs) {
    ++position_;
    std::string texte;
    while (!Fin()) {
      if (Courant() == '\'') {
        // Two quotes in a row are one quote inside the text, so 'l''adresse' gives l'adresse.
        if (position_ + 1 < texte_.size() && texte_[position_ + 1] == '\'') {
          texte.push_back('\'');
          position_ += 2;
          continue;
        }
        ++position_;
        if (!TexteAcceptable(texte)) return Refuser(std::move(texte));
        valeurs.emplace_back(std::move(texte));
        return true;
      }
      texte.push_back(Courant());
      ++position_;
    }
    return Refuser(std::move(texte));
  }
  bool Refuser(std::string texte) {
    texteRefuse_ = true;
    texteLu_ = std::move(texte);
    return false;
  }

  std::string_view texte_;
  std::size_t position_ = 0;
  bool texteRefuse_ = false;
  std::string texteLu_;
};

}  // namespace

TInstructionLue LireInstruction(std::string_view instruction,
                                const TColonnesConfiguration& colonnes) {
  return TAnalyse(instruction).Lire(colonnes);
}

bool InstructionConforme(std::string_view instruction, const TColonnesConfiguration& colonnes) {
  return LireInstruction(instruction, colonnes).Verdict == TVerdictInstruction::Conforme;
}

// For table T with columns A and B this gives INSERT INTO T (A, B) VALUES (?, ?), with no closing
// ';'.
std::string InsertionPreparee(const TInsertion& insertion) {
  std::string sql = "INSERT INTO " + insertion.Table + " (";
  std::string valeurs;
  for (std::size_t i = 0; i < insertion.Colonnes.size(); ++i) {
    sql += (i ? ", " : "") + insertion.Colonnes[i];
    valeurs += i ? ", ?" : "?";
  }
  return sql + ") VALUES (" + valeurs + ")";
}
