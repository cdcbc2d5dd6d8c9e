#include "database/VerificationModele.h"

#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "resources/SchemaSql.h"

std::optional<QString> DefautModele(const std::shared_ptr<fb::Database>& copie) {
  try {
    auto transaction = std::make_shared<fb::Transaction>(copie, fb::Access::Read);
    transaction->Start();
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
    if (empreinte != EmpreinteSchema())
      return QStringLiteral(u"elle a été faite d'après un autre schéma que celui du programme");
    if (tables.empty()) return QStringLiteral(u"elle ne contient aucune table");
    for (const std::string& table : tables) {
      bool ligne = false;
      lire("SELECT FIRST 1 1 FROM \"" + table + "\";", [&](fb::Statement&) { ligne = true; });
      if (ligne)
        return QStringLiteral(u"sa table %1 contient des lignes")
            .arg(QString::fromStdString(table));
    }
    transaction->Commit();
    return std::nullopt;
  } catch (const fb::Error& erreur) {
    return ModeleEndommage(erreur);
  }
}

QString ModeleEndommage(const fb::Error& erreur) {
  return QStringLiteral(u"elle est endommagée (%1)").arg(QString::fromStdString(erreur.what()));
}
