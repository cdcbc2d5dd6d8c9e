#include "platform/NouveauFichier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PartageGroupe.h"

int EcrireNouveauFichier(const std::filesystem::path& chemin, std::string_view contenu,
                         bool surDisque, std::optional<std::filesystem::perms> droits,
                         bool partage) {
  const int descripteur =
      ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descripteur < 0) return errno;
  int erreur = 0;
  if (droits && ::fchmod(descripteur, static_cast<mode_t>(*droits)) != 0) erreur = errno;
  if (erreur == 0 && partage) erreur = PartagerAvecLeGroupe(descripteur, chemin);
  for (std::size_t ecrits = 0; ecrits < contenu.size() && erreur == 0;) {
    const ssize_t n = ::write(descripteur, contenu.data() + ecrits, contenu.size() - ecrits);
    if (n > 0)
      ecrits += static_cast<std::size_t>(n);
    else if (n == 0)
      erreur = EIO;
    else if (errno != EINTR)
      erreur = errno;
  }
  if (erreur == 0 && surDisque && ::fsync(descripteur) != 0) erreur = errno;
  if (::close(descripteur) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) ::unlink(chemin.c_str());
  return erreur;
}
