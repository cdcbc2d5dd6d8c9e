#include "platform/Fichiers.h"

#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Ansi.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "platform/RaisonSysteme.h"

std::filesystem::path CheminDepuisAnsi(const std::string& nom) {
  return std::filesystem::path(DepuisAnsi(nom).toStdU16String());
}

std::string AnsiDepuisChemin(const std::filesystem::path& chemin) {
  return VersAnsi(QString::fromStdU16String(chemin.u16string()));
}

std::filesystem::path DossierDe(const std::filesystem::path& chemin) {
  return chemin.has_parent_path() ? chemin.parent_path() : std::filesystem::path(".");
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

std::optional<std::string> LireFichier(const std::filesystem::path& chemin, TLien lien) {
  const bool suivre = lien == TLien::Suivre;
  // Looked at before it is opened (opening a device may act on it, opening a pipe waits), and
  // again once open, in case the name changed meanwhile.
  struct stat nomme {};
  if ((suivre ? ::stat(chemin.c_str(), &nomme) : ::lstat(chemin.c_str(), &nomme)) != 0 ||
      !S_ISREG(nomme.st_mode))
    return std::nullopt;
  const int descripteur =
      ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (suivre ? 0 : O_NOFOLLOW));
  if (descripteur < 0) return std::nullopt;
  std::optional<std::string> contenu;
  if (struct stat ouvert {}; ::fstat(descripteur, &ouvert) == 0 && S_ISREG(ouvert.st_mode) &&
                             ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino) {
    contenu.emplace();
    contenu->reserve(static_cast<std::size_t>(ouvert.st_size));
    char tampon[65536];
    for (;;) {
      const ssize_t lus = ::read(descripteur, tampon, sizeof tampon);
      if (lus > 0) {
        contenu->append(tampon, static_cast<std::size_t>(lus));
      } else if (lus == 0) {
        break;
      } else if (errno != EINTR) {
        contenu.reset();
        break;
      }
    }
  }
  ::close(descripteur);
  return contenu;
}

namespace {

// The word of the names a write takes beside its file.
constexpr std::string_view MotEcriture = "ecriture";

// Where the bytes go: the file itself, or where a link under its name leads when it is followed.
std::filesystem::path Destination(const std::filesystem::path& chemin, TLien lien) {
  std::error_code erreur;
  if (lien == TLien::Suivre && std::filesystem::is_symlink(chemin, erreur)) {
    const auto cible = std::filesystem::weakly_canonical(std::filesystem::absolute(chemin), erreur);
    if (!erreur) return cible;
  }
  return chemin;
}

}  // namespace

int EcrireFichier(const std::filesystem::path& nom, std::string_view contenu, TLien lien) {
  const std::filesystem::path chemin = Destination(nom, lien);
  // A file the user made read-only is not replaced behind his back.
  if (lien == TLien::Suivre && ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0 &&
      errno != ENOENT)
    return errno;
  // The file keeps the access it was given.
  std::optional<std::filesystem::perms> droits;
  if (struct stat ancien {}; ::lstat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode))
    droits = static_cast<std::filesystem::perms>(ancien.st_mode & 07777);
  // What earlier writes of the file, stopped in the middle, left beside it.
  SupprimerRestes(chemin, MotEcriture);
  // Under a name of its own, created here (never through a link), and on the disk before it
  // replaces the file.
  std::filesystem::path provisoire;
  int erreur = EEXIST;
  while (erreur == EEXIST) {
    provisoire = NomProvisoire(chemin, MotEcriture);
    erreur = EcrireNouveauFichier(provisoire, contenu, false, droits, lien == TLien::Remplacer);
  }
  if (erreur != 0) return erreur;
  return MettreEnPlace(provisoire, chemin);
}

QString RaisonEcriture(int erreur, const std::filesystem::path& chemin, TLien lien) {
  // The folder refused the new file, unless the user's file itself may not be written.
  const bool fichierRefuse = lien == TLien::Suivre &&
                             ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) != 0 &&
                             errno != ENOENT;
  const bool dossier =
      (erreur == EACCES || erreur == EPERM || erreur == EROFS) && !fichierRefuse;
  return RaisonSysteme(
      erreur, QString::fromStdU16String((dossier ? DossierDe(chemin) : chemin).u16string()));
}

int EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte, TLien lien) {
  std::string lignes;
  lignes.reserve(texte.size() + texte.size() / 16);
  for (const char c : texte) {
    if (c == '\n') lignes += '\r';
    lignes += c;
  }
  return EcrireFichier(chemin, lignes, lien);
}

int CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie,
                    TLien lien) {
  std::error_code erreur;
  const bool remplacer = lien == TLien::Remplacer;
  const bool lienCopie = remplacer && std::filesystem::is_symlink(copie, erreur);
  if (!lienCopie && (std::filesystem::exists(copie, erreur) || erreur)) return 0;
  if (remplacer && std::filesystem::is_symlink(fichier, erreur)) return 0;
  if (!std::filesystem::is_regular_file(fichier, erreur)) return 0;
  const std::optional<std::string> octets = LireFichier(fichier);
  if (!octets) return 0;
  return EcrireFichier(copie, *octets, lien);
}
