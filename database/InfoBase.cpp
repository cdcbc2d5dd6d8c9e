// The configuration's information row: its read, the new-configuration record and the save date.
#include "database/FichierProjet.h"
#include "database/TexteAcceptable.h"
#include "database/ValeurSql.h"

namespace {

// Day and month are not zero-padded, so single-digit values stay one character and the text's
// length varies.
std::string Date(int jour, int mois, int annee) {
  return std::to_string(jour) + "/" + std::to_string(mois) + "/" + std::to_string(annee);
}

}  // namespace

TInfoBase LireInfoBase(FireBEmbed* base) {
  TInfoBase info;
  // A session that is not connected gets a default TInfoBase with no read and no message, so every
  // field keeps its initial value.
  if (!base->Connecte) return info;
  // The first row only.
  ParcourirLignes(
      base, "SELECT * FROM infobase WHERE infobase.ID =1 ;", [&](fb::Statement& requete) {
        // Text columns pass through the session's shared 512-byte Tampon; when Get returns false,
        // the field keeps what it held.
        auto texte = [&](int colonne, std::string& champ) {
          if (requete.Get(colonne, base->Tampon, sizeof base->Tampon)) champ = base->Tampon;
        };
        texte(1, info.VersionFichier);
        requete.Get(2, info.Id);
        texte(3, info.VersionConfig);
        texte(4, info.NomConfig);
        texte(5, info.NomInstallateur);
        // Only the year, month and day of the two dates are kept.
        fb::DateTime creation, modification;
        requete.Get(6, creation);
        requete.Get(7, modification);
        info.AnneeCreation = creation.year;
        info.MoisCreation = creation.month;
        info.JourCreation = creation.day;
        info.AnneeModification = modification.year;
        info.MoisModification = modification.month;
        info.JourModification = modification.day;
        requete.Get(8, info.BaseModbusFonction);
        requete.Get(9, info.BaseModbusVoie);
        requete.Get(10, info.BaseModbusSousAdresse);
        requete.Get(11, info.Colonne11);
        requete.Get(12, info.Colonne12);
        requete.Get(13, info.ModeReseau);
        // The display texts are built from the fields just read, in day/month/year order.
        info.TexteCreation = Date(info.JourCreation, info.MoisCreation, info.AnneeCreation);
        info.TexteModification =
            Date(info.JourModification, info.MoisModification, info.AnneeModification);
        // Answering false makes ParcourirLignes stop after the first row and still close and
        // commit. A database error is not caught here: it passes to the caller once
        // ParcourirLignes has dealt with a fatal one.
        return false;
      });
  return info;
}

bool EcrireDateModification(FireBEmbed* base) {
  // The engine's current_date is used, not the machine's clock, and only row 1 is touched.
  // ExecuterSql reports a failure itself and returns false.
  return ExecuterSql(base,
                     "UPDATE infobase SET  Modification = current_date WHERE infobase.ID = 1 ;");
}

// Does not touch the saved flag: a new configuration is not a change to save.
bool InitialiserInfoBase(FireBEmbed* base, const std::string& installateur, const std::string& nom,
                         int modeReseau) {
  // Both texts are checked before any SQL is built; when ControlerTextes refuses either one,
  // nothing is written and false is returned.
  if (!ControlerTextes({nom, installateur})) return false;
  // The texts are quoted through ValeurSql and the mode is written as a bare integer.
  // VersionConfig goes back to 0, and both dates are set to the engine's current date.
  return ExecuterSql(base, "UPDATE infobase SET VersionConfig = 0, NomConfig =" + ValeurSql(nom) +
                               ", NomInstallateur = " + ValeurSql(installateur) +
                               ", Creation = current_date , modification = current_date , "
                               "MODERESEAU = " +
                               std::to_string(modeReseau) + " WHERE infobase.ID = 1 ;");
}
