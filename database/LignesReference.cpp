#include "database/LignesReference.h"

#include <QString>
#include <charconv>
#include <optional>
#include <set>

#include "database/Ecriture.h"
#include "database/FireBEmbed.h"
#include "database/ScriptSql.h"
#include "database/TListe.h"
#include "resources/SchemaSql.h"

namespace {

struct TTableReference {
  const char* Table;
  const char* Cle;
};

constexpr TTableReference Tables[] = {
    {"typeadresse", "IDType"}, {"typefonction", "IDTypeFonction"}, {"modedas", "IDModeDas"}};

// The key of the schema's insert into the table (its first value), or nothing for any other
// statement.
std::optional<int> CleInseree(const std::string& instruction, const char* table) {
  const QString texte = QString::fromLatin1(instruction).simplified();
  const QString debut = QStringLiteral("INSERT INTO %1 ").arg(QLatin1String(table));
  const qsizetype insertion = texte.indexOf(debut, 0, Qt::CaseInsensitive);
  if (insertion < 0) return std::nullopt;
  const qsizetype valeurs =
      texte.indexOf(QStringLiteral("VALUES"), insertion + debut.size(), Qt::CaseInsensitive);
  const qsizetype parenthese = texte.indexOf(QLatin1Char('('), valeurs);
  if (valeurs < 0 || parenthese < 0) return std::nullopt;
  const std::string reste = texte.mid(parenthese + 1).trimmed().toStdString();
  int cle = 0;
  const auto [fin, erreur] = std::from_chars(reste.data(), reste.data() + reste.size(), cle);
  if (erreur != std::errc()) return std::nullopt;
  return cle;
}

// The schema's inserts into the reference tables, with their table and key: read from the
// compiled-in script once.
struct TInsertion {
  const char* Table;
  int Valeur;
  std::string Instruction;
};

const std::vector<TInsertion>& InsertionsReference() {
  static const std::vector<TInsertion> insertions = [] {
    std::vector<TInsertion> liste;
    const std::vector<std::string> instructions = DecouperScript(SchemaSql());
    for (const TTableReference& table : Tables)
      for (const std::string& instruction : instructions)
        if (const std::optional<int> cle = CleInseree(instruction, table.Table))
          liste.push_back({table.Table, *cle, instruction});
    return liste;
  }();
  return insertions;
}

}  // namespace

std::vector<std::string> RetablirLignesReference(FireBEmbed* base) {
  std::vector<std::string> retablies;
  for (const TTableReference& table : Tables) {
    // A table that cannot be read (its error shown) is not completed: its rows may all be there.
    TListe cles;
    if (LireListeEntiers(base, std::string("SELECT ") + table.Cle + " FROM " + table.Table + ";",
                         &cles) < 0)
      continue;
    std::set<int> presentes;
    for (int i = 0; i < cles.Nombre(); ++i) presentes.insert(cles.Lire(i));
    for (const TInsertion& insertion : InsertionsReference()) {
      if (insertion.Table != table.Table || presentes.count(insertion.Valeur)) continue;
      if (Ecrire(base, insertion.Instruction))
        retablies.push_back(std::string(table.Table) + " " + std::to_string(insertion.Valeur));
    }
  }
  return retablies;
}
