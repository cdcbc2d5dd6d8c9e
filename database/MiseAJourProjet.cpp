/*
 * Upgrades a configuration of an older data version. It warns the user, loads 001.sql from the
 * program folder, writes the old file's bytes to a copy named with its version, runs the script in
 * one transaction, then saves the result over the file. The script is found before the copy is
 * written, and the copy is written before any statement runs, so each failure returns false with
 * the file untouched.
 */
#include "database/MiseAJourProjet.h"

#include <QLocale>
#include <optional>
#include <vector>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/Transactions.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Dossiers.h"
#include "platform/Interaction.h"

namespace {

// The file name with "-" and the version inserted before its four-character extension; the
// version is digits "." digits, so the name stays in the file's folder.
std::filesystem::path NomCopieVersion(const std::filesystem::path& chemin,
                                      const std::string& version) {
  std::string nom = AnsiDepuisChemin(chemin.filename());
  // Inserts before the last four characters, so "projet.cfg" with version "1.02" gives
  // "projet-1.02.cfg", and a name shorter than four characters gets the version in front.
  nom.insert(nom.size() >= 4 ? nom.size() - 4 : 0, "-" + version);
  return chemin.parent_path() / CheminDepuisAnsi(nom);
}

// Lines without their CR LF or LF.
std::vector<std::string> Lignes(std::string_view octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (debut < octets.size()) {
    std::size_t fin = octets.find('\n', debut);
    if (fin == std::string_view::npos) fin = octets.size();
    std::string ligne(octets.substr(debut, fin - debut));
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(std::move(ligne));
    // Stepping past the newline means a final LF adds no empty line, while empty lines inside the
    // text are kept.
    debut = fin + 1;
  }
  return lignes;
}

int EcrireLignes(const std::filesystem::path& chemin, const std::vector<std::string>& lignes) {
  std::string texte;
  // Every line gets an LF, so CR LF input is written back with LF only.
  for (const std::string& ligne : lignes) texte += ligne + '\n';
  return EcrireFichierTexte(chemin, texte);
}

void Prevenir(const std::filesystem::path& copie) {
  // The version shown is always 1.6, written with the system's decimal separator, such as 1,6 in
  // French.
  const std::string version =
      VersAnsi(QLocale::system().toString(1.6, 'g', QLocale::FloatingPointShortest));
  AfficherMessage(
      " votre fichier de configuration est une ancienne version. \n \t\t\t\t\t\t\t\til sera mis à "
      "jour lors de la prochaine sauvegarde.\n \n \t\t\t\t\t\t\t\tAttenion ! Avant de modifier "
      "votre configuration, \n \t\t\t\t\t\t\t\tAssurez vous que votre centrale soit au minimum de "
      "version " +
      version +
      ". \n \n \t\t\t\t\t\t\t\tla version actuelle de votre fichier de configuration \n "
      "\t\t\t\t\t\t\t\t sera sauvegardée sous le nom '" +
      AnsiDepuisChemin(copie) + "'.");
}

// Line 0 always, lines 1 and 2 only for version 1.02, the rest always; blank lines are skipped.
bool Executer(FireBEmbed* base, const std::vector<std::string>& lignes, int numero) {
  std::vector<std::string> instructions;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    if (i >= 1 && i <= 2 && numero >= 1003) continue;
    if (lignes[i].find_first_not_of(" 	") == std::string::npos) continue;
    instructions.push_back(lignes[i]);
  }
  return ExecuterEnUneTransaction(base, instructions);
}

}  // namespace

bool MettreAJourProjet(FireBEmbed* base, const std::string& fichier, std::string_view octets,
                       const std::string& version) {
  const std::filesystem::path chemin = CheminDepuisAnsi(fichier);
  const std::filesystem::path copie = NomCopieVersion(chemin, version);
  Prevenir(copie);
  const std::filesystem::path script = FichierProgramme("001.sql");
  const std::optional<std::string> instructions = LireFichier(script);
  if (!instructions) {
    AfficherMessage("Le script de mise à jour " + AnsiDepuisChemin(script) + " est introuvable.",
                    TIcone::Erreur);
    return false;
  }
  // The copy the message announced must exist before the file is overwritten.
  if (const int erreur = EcrireLignes(copie, Lignes(octets))) {
    AfficherMessage("Impossible d'enregistrer le fichier " + AnsiDepuisChemin(copie) + " : " +
                        VersAnsi(RaisonEcriture(erreur, copie)),
                    TIcone::Erreur);
    return false;
  }
  // When the transaction fails nothing is saved, and the versioned copy already written stays on
  // disk.
  if (!Executer(base, Lignes(*instructions), CalculerNumeroVersion(version))) return false;
  SauverFichierProjet(base, fichier);
  return true;
}
