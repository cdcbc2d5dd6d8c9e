/*
 * Builds the text of a project file and writes it to disk. ComposerProjet turns every row of each
 * dump view into a checked line and ends with a CRC line. EcrireProjet keeps a .sav copy before it
 * overwrites the file. Both report failure as a message string, and std::nullopt means success.
 */
#include "database/CompositionProjet.h"

#include <algorithm>
#include <cstdint>

#include "database/FichierProjet.h"
#include "database/TablesProjet.h"
#include "platform/Ansi.h"
#include "platform/Crc.h"
#include "platform/Fichiers.h"

std::optional<std::string> ComposerProjet(const std::shared_ptr<fb::Database>& base,
                                          const std::shared_ptr<fb::Transaction>& transaction,
                                          const TColonnesConfiguration& colonnes,
                                          std::string& contenu) {
  // One running CRC covers every line of every table, in TablesProjet order; the line breaks are
  // not part of it.
  std::uint16_t crc = 0;
  for (const TTableProjet& table : TablesProjet) {
    fb::Statement requete(base, transaction);
    requete.Execute(std::string("select CHAINE from ") + table.Vue);
    while (requete.Fetch()) {
      std::string ligne;
      requete.Get(1, ligne);
      // Double quotes become single quotes before the check and the CRC, so both see the line as
      // it will be written.
      std::replace(ligne.begin(), ligne.end(), '"', '\'');
      // The first unreadable line stops the whole composition, and contenu keeps the lines
      // appended before it.
      if (!InstructionConforme(ligne, colonnes))
        return "La configuration ne peut pas être enregistrée : la ligne \"" + ligne +
               "\" de la table " + table.Table + " est illisible.";
      crc = CalculerCrcTexte(ligne, crc);
      contenu += ligne;
      contenu += "\r\n";
    }
    requete.Close();
  }
  contenu += FormaterTexteCrc(crc) + "\r\n";
  return std::nullopt;
}

std::optional<std::string> EcrireProjet(const std::string& fichier, const std::string& contenu,
                                        TLien lien) {
  const std::filesystem::path chemin = CheminDepuisAnsi(fichier);
  std::filesystem::path copie = chemin;
  copie += ".sav";
  // A nonzero code means there is no backup, and the file is then left untouched.
  if (const int erreur = CopierSiAbsente(chemin, copie, lien))
    return "Impossible d'écrire la copie de sauvegarde " + AnsiDepuisChemin(copie) + " : " +
           VersAnsi(RaisonEcriture(erreur, copie, lien)) + " Le fichier " + fichier +
           " n'a pas été enregistré.";
  if (const int erreur = EcrireFichier(chemin, contenu, lien))
    return "Impossible d'enregistrer le fichier " + fichier + " : " +
           VersAnsi(RaisonEcriture(erreur, chemin, lien)) + " Il a été laissé tel qu'il était.";
  return std::nullopt;
}
