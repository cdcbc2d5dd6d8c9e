#include "platform/Fichiers.h"

#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Ansi.h"
#include "platform/RaisonSysteme.h"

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

std::filesystem::path NomAuPres(const std::filesystem::path& chemin, const std::string& mot) {
  static std::atomic<unsigned> compteur{0};
  auto nom = chemin;
  nom += "." + mot + "-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++);
  return nom;
}

namespace {

// Every byte to the descriptor, the writes the system cuts short resumed: 0, or the error number.
int EcrireTout(int descripteur, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t ecrits = ::write(descripteur, octets.data(), octets.size());
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    octets.remove_prefix(static_cast<std::size_t>(ecrits));
  }
  return 0;
}

// Closes the descriptor: 0, or the error number of the close (or of a write it completed).
int Fermer(int descripteur) { return ::close(descripteur) == 0 ? 0 : errno; }

std::filesystem::path Dossier(const std::filesystem::path& chemin) {
  return chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
}

// A new file of a name of its own beside the file, created by this call alone (never a link):
// its descriptor, or -1 with errno set.
int CreerAuPres(const std::filesystem::path& chemin, std::filesystem::path& provisoire) {
  for (;;) {
    provisoire = NomAuPres(chemin, "ecriture");
    const int descripteur =
        ::open(provisoire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descripteur >= 0 || errno != EEXIST) return descripteur;
  }
}

}  // namespace

int EcrireFichier(const std::filesystem::path& chemin, std::string_view contenu) {
  // A file the user made read-only is not replaced behind his back.
  if (::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)
    return errno;
  std::filesystem::path provisoire;
  const int descripteur = CreerAuPres(chemin, provisoire);
  if (descripteur < 0) return errno;
  // The file keeps the access it was given.
  struct stat ancien {};
  int erreur = EcrireTout(descripteur, contenu);
  if (erreur == 0 && ::lstat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode) &&
      ::fchmod(descripteur, ancien.st_mode & 07777) != 0)
    erreur = errno;
  // The system may keep the last bytes in its cache and refuse them only now: the file replaces
  // the old one once they are on the disk.
  if (erreur == 0 && ::fsync(descripteur) != 0) erreur = errno;
  if (const int fermeture = Fermer(descripteur); erreur == 0) erreur = fermeture;
  if (erreur == 0 && ::rename(provisoire.c_str(), chemin.c_str()) != 0) erreur = errno;
  if (erreur != 0) {
    ::unlink(provisoire.c_str());
    return erreur;
  }
  // The new name on the disk too. The file is in place whatever this says: a failure here is no
  // reason to tell the user the file was not written.
  SynchroniserSurDisque(Dossier(chemin));
  return 0;
}

QString RaisonEcriture(int erreur, const std::filesystem::path& chemin) {
  // The folder refused the new file, unless the file itself may not be written.
  const bool fichierRefuse =
      ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
  const bool dossier =
      (erreur == EACCES || erreur == EPERM || erreur == EROFS) && !fichierRefuse;
  return RaisonSysteme(erreur,
                       QString::fromStdU16String((dossier ? Dossier(chemin) : chemin).u16string()));
}

int EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte) {
  std::string lignes;
  lignes.reserve(texte.size() + texte.size() / 16);
  for (const char c : texte) {
    if (c == '\n') lignes += '\r';
    lignes += c;
  }
  return EcrireFichier(chemin, lignes);
}

int CopierFichier(const std::filesystem::path& fichier, const std::filesystem::path& copie) {
  const int source = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return errno;
  if (::unlink(copie.c_str()) != 0 && errno != ENOENT) {
    const int erreur = errno;
    ::close(source);
    return erreur;
  }
  const int cible =
      ::open(copie.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (cible < 0) {
    const int erreur = errno;
    ::close(source);
    return erreur;
  }
  int erreur = 0;
  std::vector<char> tampon(1 << 16);
  while (erreur == 0) {
    const ssize_t lus = ::read(source, tampon.data(), tampon.size());
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) erreur = errno;
    if (lus <= 0) break;
    erreur = EcrireTout(cible, std::string_view(tampon.data(), static_cast<std::size_t>(lus)));
  }
  ::close(source);
  if (const int fermeture = Fermer(cible); erreur == 0) erreur = fermeture;
  if (erreur != 0) ::unlink(copie.c_str());
  return erreur;
}

int CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie) {
  std::error_code erreur;
  if (std::filesystem::exists(copie, erreur) || erreur) return 0;
  if (!std::filesystem::is_regular_file(fichier, erreur)) return 0;
  const std::optional<std::string> octets = LireFichier(fichier);
  if (!octets) return 0;
  return EcrireFichier(copie, *octets);
}
