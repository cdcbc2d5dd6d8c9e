/*
 * Records a database file's stat identity in a ".identite" file beside it, and later compares the
 * file's current identity with that record. BaseConnue can only answer true after NoterBaseConnue
 * has run.
 */
#include "database/BaseConnue.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/Fichiers.h"

namespace {

std::filesystem::path Fiche(const std::filesystem::path& fichier) {
  auto fiche = fichier;
  fiche += ".identite";
  return fiche;
}

// Where the file the engine opens under that name stands, its size and its last change.
std::optional<std::string> Identite(const std::filesystem::path& fichier) {
  struct stat etat {};
  // A failed stat or anything but a regular file has no identity, so BaseConnue answers false.
  if (::stat(fichier.c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) return std::nullopt;
  return std::to_string(etat.st_dev) + " " + std::to_string(etat.st_ino) + " " +
         std::to_string(etat.st_size) + " " + std::to_string(etat.st_ctim.tv_sec) + " " +
         std::to_string(etat.st_ctim.tv_nsec) + "\n";
}

}  // namespace

void NoterBaseConnue(const std::filesystem::path& fichier) {
  if (const std::optional<std::string> identite = Identite(fichier))
    EcrireFichier(Fiche(fichier), *identite, TLien::Remplacer);
}

bool BaseConnue(const std::filesystem::path& fichier) {
  const std::optional<std::string> identite = Identite(fichier);
  // The comparison is between optionals: a missing or unreadable record never equals an identity.
  return identite && LireFichier(Fiche(fichier), TLien::Remplacer) == identite;
}
