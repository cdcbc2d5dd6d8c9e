// Saving the configuration as a project file.
#include <algorithm>

#include "database/ControleInstruction.h"
#include "database/FichierProjet.h"
#include "database/LigneCrc.h"
#include "database/TablesProjet.h"
#include "database/Transactions.h"
#include "platform/Crc.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"

namespace {

// The whole file: the rows of the dump views, one consistent state read in one transaction,
// and the CRC line. Every line is read back through the open's own check: a row that would not
// open again (a text the file cannot hold) fails the save loudly. False (after a message) when
// the database cannot be read or a line would not open.
bool ComposerFichier(FireBEmbed* base, std::string& contenu) {
  if (!base->Connecte) return false;
  TPorteeTransaction portee(base);
  if (!portee.Active()) return false;
  TColonnesConfiguration colonnes;
  if (!LireColonnesConfiguration(base, colonnes)) return false;
  std::uint16_t crc = 0;
  try {
    for (const TTableProjet& table : TablesProjet) {
      fb::Statement& requete = base->NouvelleRequete();
      requete.Execute(std::string("select CHAINE from ") + table.Vue);
      while (requete.Fetch()) {
        std::string ligne;
        requete.Get(1, ligne);
        std::replace(ligne.begin(), ligne.end(), '"', '\'');
        if (!InstructionConforme(ligne, colonnes)) {
          AfficherMessage("La configuration ne peut pas être enregistrée : la ligne \"" + ligne +
                              "\" de la table " + table.Table + " est illisible.",
                          TIcone::Erreur);
          return false;
        }
        crc = CalculerCrcTexte(ligne, crc);
        contenu += ligne;
        contenu += "\r\n";
      }
      requete.Close();
    }
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
  if (!portee.Valider()) return false;
  contenu += FormaterTexteCrc(crc) + "\r\n";
  return true;
}

}  // namespace

bool SauverFichierProjet(FireBEmbed* base, const std::string& fichier) {
  EcrireDateModification(base);
  const std::filesystem::path chemin = CheminDepuisAnsi(fichier);
  std::string contenu;
  if (!ComposerFichier(base, contenu)) return false;
  // The file as it was before it is first overwritten: without that copy the file is not
  // overwritten either.
  std::filesystem::path copie = chemin;
  copie += ".sav";
  if (CopierSiAbsente(chemin, copie) == TCopie::Impossible) {
    AfficherMessage("Impossible d'écrire la copie de sauvegarde " + AnsiDepuisChemin(copie) +
                        " (le disque est peut-être plein) : le fichier " + fichier +
                        " n'a pas été enregistré.",
                    TIcone::Erreur);
    return false;
  }
  if (!EcrireFichier(chemin, contenu)) {
    AfficherMessage("Impossible d'enregistrer le fichier " + fichier, TIcone::Erreur);
    return false;
  }
  base->ConfigSauvee = true;
  return true;
}
