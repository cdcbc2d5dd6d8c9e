/*
 * Checks a copy of the empty model against the schema compiled into the program. The schema script
 * is split once, and every CREATE of a table, view, procedure, sequence or index gives a kind and
 * a name. DefautModele reads the copy in one read transaction and reports the first defect found:
 * another fingerprint, no table, a schema object absent from the system tables, or a table holding
 * a row.
 */
#include "database/VerificationModele.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/ScriptSql.h"
#include "resources/SchemaSql.h"

namespace {

// An object the schema creates, by its kind as the system tables tell it ("TABLE", "VIEW",
// "PROCEDURE", "SEQUENCE", "INDEX") and its name as the database keeps it.
using TObjet = std::pair<std::string, std::string>;

std::string Majuscules(std::string texte) {
  std::transform(texte.begin(), texte.end(), texte.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texte;
}

// The kind and the name a "CREATE ..." statement makes, or nothing for any other statement.
std::optional<TObjet> ObjetCree(const std::string& instruction) {
  // Reads at most four words, enough for CREATE, one index qualifier, the kind and the name;
  // unquoted words are upper-cased, as the database keeps unquoted names.
  std::vector<std::string> mots;
  std::size_t i = 0;
  // The first words, up to the name (an index may be UNIQUE, ASCENDING or DESCENDING).
  while (i < instruction.size() && mots.size() < 4) {
    while (i < instruction.size() && std::isspace(static_cast<unsigned char>(instruction[i]))) ++i;
    const std::size_t debut = i;
    if (i < instruction.size() && instruction[i] == '"') {
      // A quoted name keeps its letters as written.
      const std::size_t fin = instruction.find('"', i + 1);
      if (fin == std::string::npos) return std::nullopt;
      mots.push_back(instruction.substr(i, fin + 1 - i));
      i = fin + 1;
      continue;
    }
    // A word also ends at "(", so "CREATE TABLE T(A INT)" yields T.
    while (i < instruction.size() && !std::isspace(static_cast<unsigned char>(instruction[i])) &&
           instruction[i] != '(')
      ++i;
    if (i == debut) break;
    mots.push_back(Majuscules(instruction.substr(debut, i - debut)));
  }
  if (mots.size() < 3 || mots[0] != "CREATE") return std::nullopt;
  std::size_t genre = 1;
  // Example: "create unique index IX_A on T (c)" gives CREATE, UNIQUE, INDEX, IX_A; UNIQUE is
  // skipped, so the kind is INDEX and the name IX_A.
  while (genre < mots.size() &&
         (mots[genre] == "UNIQUE" || mots[genre] == "ASC" || mots[genre] == "ASCENDING" ||
          mots[genre] == "DESC" || mots[genre] == "DESCENDING"))
    ++genre;
  // A kind needs a name after it; "CREATE OR ALTER PROCEDURE" passes this test, but "OR" is not a
  // kind and is refused below.
  if (genre + 1 >= mots.size()) return std::nullopt;
  // GENERATOR is taken as SEQUENCE, the kind the system query gives to every generator.
  std::string type = mots[genre] == "GENERATOR" ? "SEQUENCE" : mots[genre];
  if (type != "TABLE" && type != "VIEW" && type != "PROCEDURE" && type != "SEQUENCE" &&
      type != "INDEX")
    return std::nullopt;
  std::string nom = mots[genre + 1];
  // The enclosing quotes are dropped, leaving the exact letters to compare with the stored name.
  if (nom.size() >= 2 && nom.front() == '"') nom = nom.substr(1, nom.size() - 2);
  return TObjet{std::move(type), std::move(nom)};
}

// The objects of the compiled-in schema, in its order: read from the script once.
const std::vector<TObjet>& ObjetsDuSchema() {
  // A function-local static is built on the first call only; the script's order is kept, so the
  // first missing object reported is the earliest one created.
  static const std::vector<TObjet> objets = [] {
    std::vector<TObjet> liste;
    for (const std::string& instruction : DecouperScript(SchemaSql()))
      if (std::optional<TObjet> objet = ObjetCree(instruction)) liste.push_back(std::move(*objet));
    return liste;
  }();
  return objets;
}

// The same objects as a database holds them.
constexpr const char* SqlObjetsDeLaBase =
    "SELECT CAST('TABLE' AS VARCHAR(10)), TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
    "WHERE RDB$VIEW_BLR IS NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
    "UNION ALL SELECT 'VIEW', TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
    "WHERE RDB$VIEW_BLR IS NOT NULL AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
    "UNION ALL SELECT 'PROCEDURE', TRIM(RDB$PROCEDURE_NAME) FROM RDB$PROCEDURES "
    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
    "UNION ALL SELECT 'SEQUENCE', TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS "
    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
    "UNION ALL SELECT 'INDEX', TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
    "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0;";

QString Designation(const TObjet& objet) {
  const QString nom = QString::fromStdString(objet.second);
  if (objet.first == "TABLE") return QStringLiteral(u"la table %1").arg(nom);
  if (objet.first == "VIEW") return QStringLiteral(u"la vue %1").arg(nom);
  if (objet.first == "PROCEDURE") return QStringLiteral(u"la procédure %1").arg(nom);
  if (objet.first == "SEQUENCE") return QStringLiteral(u"le générateur %1").arg(nom);
  return QStringLiteral(u"l'index %1").arg(nom);
}

}  // namespace

std::optional<QString> DefautModele(const std::shared_ptr<fb::Database>& copie) {
  try {
    auto transaction = std::make_shared<fb::Transaction>(copie, fb::Access::Read);
    transaction->Start();
    // Runs a query in the read transaction and hands each fetched row to the callback, closing the
    // statement afterwards.
    const auto lire = [&](const std::string& sql, auto&& ligne) {
      fb::Statement requete(copie, transaction);
      requete.Execute(sql);
      while (requete.Fetch()) ligne(requete);
      requete.Close();
    };
    std::string empreinte;
    lire("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(128)) FROM RDB$DATABASE;",
         [&](fb::Statement& r) { r.Get(1, empreinte); });
    const std::vector<std::string> tables = TablesDeLaBase(copie, transaction);
    // The fingerprint is compared first, so a model from another schema is reported as such even
    // when it also lacks tables.
    if (empreinte != EmpreinteSchema())
      return QStringLiteral(u"elle a été faite d'après un autre schéma que celui du programme");
    if (tables.empty()) return QStringLiteral(u"elle ne contient aucune table");
    // The fingerprint says which schema the model was made from, not that nothing of it was
    // dropped since.
    std::set<TObjet> presents;
    lire(SqlObjetsDeLaBase, [&](fb::Statement& r) {
      TObjet objet;
      r.Get(1, objet.first);
      r.Get(2, objet.second);
      presents.insert(std::move(objet));
    });
    for (const TObjet& objet : ObjetsDuSchema())
      if (!presents.contains(objet))
        return QStringLiteral(u"il lui manque %1 du schéma du programme").arg(Designation(objet));
    for (const std::string& table : tables) {
      bool ligne = false;
      // The table name goes in double quotes so it is used exactly as the database returned it;
      // FIRST 1 reads no more than one row.
      lire("SELECT FIRST 1 1 FROM \"" + table + "\";", [&](fb::Statement&) { ligne = true; });
      if (ligne)
        return QStringLiteral(u"sa table %1 contient des lignes")
            .arg(QString::fromStdString(table));
    }
    transaction->Commit();
    return std::nullopt;
  } catch (const fb::Error& erreur) {
    // Any engine error, from the start of the transaction to the commit, makes the model count as
    // damaged.
    return ModeleEndommage(erreur);
  }
}

QString ModeleEndommage(const fb::Error& erreur) {
  return QStringLiteral(u"elle est endommagée (%1)").arg(QString::fromStdString(erreur.what()));
}
