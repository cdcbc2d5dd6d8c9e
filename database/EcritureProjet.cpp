// Saving the configuration as a project file.
#include <algorithm>

#include "platform/Crc.h"
#include "database/FichierProjet.h"
#include "database/LigneCrc.h"
#include "database/TablesProjet.h"
#include "database/Transactions.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"

namespace {

// A dumped line the loader can read back as one statement: it ends with its only ";" and holds
// no "|" nor line break.
bool LigneLisible(const std::string& ligne) {
  return !ligne.empty() && ligne.find(';') == ligne.size() - 1 &&
         ligne.find_first_of("|\r\n") == std::string::npos;
}

// The whole file: the rows of the dump views, one consistent state read in one transaction,
// and the CRC line. False (after a message) when the database cannot be read.
bool ComposerFichier(FireBEmbed* base, std::string& contenu) {
  if (!base->Connecte) return false;
  std::uint16_t crc = 0;
  try {
    base->Transaction->Start();
    for (const TTableProjet& table : TablesProjet) {
      fb::Statement& requete = base->NouvelleRequete();
      requete.Execute(std::string("select CHAINE from ") + table.Vue);
      while (requete.Fetch()) {
        std::string ligne;
        requete.Get(1, ligne);
        std::replace(ligne.begin(), ligne.end(), '"', '\'');
        if (!LigneLisible(ligne)) {
          AnnulerTransaction(base);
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
    base->Transaction->Commit();
  } catch (const fb::Error& erreur) {
    AnnulerTransaction(base);
    AfficherMessage(std::string(erreur.what()));
    return false;
  }
  contenu += FormaterTexteCrc(crc) + "\r\n";
  return true;
}

// The file as it was before it is first overwritten; an existing copy is never replaced.
void GarderCopie(const std::filesystem::path& chemin) {
  std::filesystem::path copie = chemin;
  copie += ".sav";
  std::error_code erreur;
  if (!std::filesystem::exists(copie, erreur) && std::filesystem::is_regular_file(chemin, erreur))
    std::filesystem::copy_file(chemin, copie, erreur);
}

}  // namespace

bool SauverFichierProjet(FireBEmbed* base, const std::string& fichier) {
  EcrireDateModification(base);
  const std::filesystem::path chemin = CheminDepuisAnsi(fichier);
  GarderCopie(chemin);
  std::string contenu;
  if (!ComposerFichier(base, contenu)) return false;
  if (!EcrireFichier(chemin, contenu)) {
    AfficherMessage("Impossible d'enregistrer le fichier " + fichier, TIcone::Erreur);
    return false;
  }
  base->ConfigSauvee = true;
  return true;
}
