#include "platform/Fichiers.h"

#include <QSaveFile>
#include <QString>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/Ansi.h"
#include "platform/NouveauFichier.h"

std::filesystem::path CheminDepuisAnsi(const std::string& nom) {
  return std::filesystem::path(DepuisAnsi(nom).toStdU16String());
}

std::string AnsiDepuisChemin(const std::filesystem::path& chemin) {
  return VersAnsi(QString::fromStdU16String(chemin.u16string()));
}

bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code erreur;
  const auto ca = std::filesystem::weakly_canonical(std::filesystem::absolute(a), erreur);
  if (erreur) return false;
  const auto cb = std::filesystem::weakly_canonical(std::filesystem::absolute(b), erreur);
  return !erreur && ca == cb;
}

int SynchroniserSurDisque(const std::filesystem::path& chemin) {
  const int descripteur = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return errno;
  const int erreur = fsync(descripteur) == 0 ? 0 : errno;
  close(descripteur);
  return erreur;
}

std::optional<std::string> LireFichier(const std::filesystem::path& chemin) {
  std::ifstream fichier(chemin, std::ios::binary);
  if (!fichier) return std::nullopt;
  std::ostringstream contenu;
  contenu << fichier.rdbuf();
  if (fichier.bad()) return std::nullopt;
  return std::move(contenu).str();
}

bool EcrireFichier(const std::filesystem::path& chemin, std::string_view contenu, TLien lien) {
  if (lien == TLien::Remplacer) {
    // Under a name of its own, created here (a link planted there is removed first, never
    // followed), and renamed over the name once on the disk, with the access of the file it
    // replaces.
    auto temporaire = chemin;
    temporaire += ".ecriture-" + std::to_string(::getpid());
    std::error_code ignoree;
    std::filesystem::remove(temporaire, ignoree);
    const std::filesystem::file_status actuel = std::filesystem::symlink_status(chemin, ignoree);
    std::optional<std::filesystem::perms> droits;
    if (std::filesystem::is_regular_file(actuel)) droits = actuel.permissions();
    if (EcrireNouveauFichier(temporaire, contenu, true, droits) != 0) return false;
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
      std::filesystem::remove(temporaire, ignoree);
      return false;
    }
    SynchroniserSurDisque(chemin.parent_path());
    return true;
  }
  QSaveFile fichier(QString::fromStdU16String(chemin.u16string()));
  if (!fichier.open(QIODevice::WriteOnly)) return false;
  if (fichier.write(contenu.data(), static_cast<qint64>(contenu.size())) !=
      static_cast<qint64>(contenu.size()))
    return false;
  return fichier.commit();
}

bool EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte) {
  std::string lignes;
  lignes.reserve(texte.size() + texte.size() / 16);
  for (const char c : texte) {
    if (c == '\n') lignes += '\r';
    lignes += c;
  }
  return EcrireFichier(chemin, lignes);
}

TCopie CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie,
                       TLien lien) {
  std::error_code erreur;
  const bool remplacer = lien == TLien::Remplacer;
  const bool lienCopie = remplacer && std::filesystem::is_symlink(copie, erreur);
  if (!lienCopie && (std::filesystem::exists(copie, erreur) || erreur)) return TCopie::Inutile;
  if (remplacer && std::filesystem::is_symlink(fichier, erreur)) return TCopie::Inutile;
  if (!std::filesystem::is_regular_file(fichier, erreur)) return TCopie::Inutile;
  const std::optional<std::string> octets = LireFichier(fichier);
  if (!octets) return TCopie::Inutile;
  return EcrireFichier(copie, *octets, lien) ? TCopie::Faite : TCopie::Impossible;
}
