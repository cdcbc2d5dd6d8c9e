/*
 * Creates a file only under a free name, then fills it from a buffer or from a copied regular
 * file. Both ways open with exclusive creation, write in loops that survive partial writes and
 * interruptions, and on any failure close and unlink the file so no partial result remains. Only
 * the buffer way can set the rights, widen them for a group folder and flush to disk.
 */
#include "platform/NouveauFichier.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PartageGroupe.h"

int EcrireNouveauFichier(const std::filesystem::path& chemin, std::string_view contenu,
                         bool surDisque, std::optional<std::filesystem::perms> droits,
                         bool partage) {
  // O_EXCL with O_NOFOLLOW makes the open fail with EEXIST on any existing name, a dangling link
  // included; 0666 is then narrowed by the umask.
  const int descripteur =
      ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descripteur < 0) return errno;
  int erreur = 0;
  // fchmod is not filtered by the umask, so the rights asked for apply exactly; the group widening
  // that follows starts from them.
  if (droits && ::fchmod(descripteur, static_cast<mode_t>(*droits)) != 0) erreur = errno;
  if (erreur == 0 && partage) erreur = PartagerAvecLeGroupe(descripteur, chemin);
  for (std::size_t ecrits = 0; ecrits < contenu.size() && erreur == 0;) {
    const ssize_t n = ::write(descripteur, contenu.data() + ecrits, contenu.size() - ecrits);
    // A write may take fewer bytes than offered: the loop goes on from where it stopped, retries
    // on EINTR and treats a write of 0 as EIO.
    if (n > 0)
      ecrits += static_cast<std::size_t>(n);
    else if (n == 0)
      erreur = EIO;
    else if (errno != EINTR)
      erreur = errno;
  }
  // fsync before close, so an error reaching the disk is still reported here.
  if (erreur == 0 && surDisque && ::fsync(descripteur) != 0) erreur = errno;
  if (::close(descripteur) != 0 && erreur == 0) erreur = errno;
  // Unlinked only after the descriptor is closed, whatever step failed.
  if (erreur != 0) ::unlink(chemin.c_str());
  return erreur;
}

namespace {

// Every byte from one descriptor to the other, from where each stands: 0, or the error number.
int CopierOctets(int lecture, int ecriture) {
  // In the system, without passing through this process, where it can.
  for (;;) {
    // With a null offset sendfile reads from lecture's current position and advances it, up to 1
    // GiB a call, returning 0 at end of file; on EINVAL or ENOSYS the read/write loop below
    // resumes where it stopped.
    const ssize_t n = ::sendfile(ecriture, lecture, nullptr, 1 << 30);
    if (n > 0) continue;
    if (n == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    break;
  }
  char tampon[1 << 16];
  for (;;) {
    const ssize_t lus = ::read(lecture, tampon, sizeof tampon);
    if (lus == 0) return 0;
    if (lus < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t ecrits = 0; ecrits < lus;) {
      const ssize_t n = ::write(ecriture, tampon + ecrits, static_cast<std::size_t>(lus - ecrits));
      if (n > 0)
        ecrits += n;
      else if (n == 0)
        return EIO;
      else if (errno != EINTR)
        return errno;
    }
  }
}

}  // namespace

int CopierDansNouveauFichier(const std::filesystem::path& source,
                             const std::filesystem::path& chemin) {
  // O_NONBLOCK keeps the open from waiting on a FIFO or device; the S_ISREG check then turns such
  // a source away with EINVAL.
  const int lecture = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (lecture < 0) return errno;
  struct stat etat {};
  int erreur = ::fstat(lecture, &etat) != 0 ? errno : S_ISREG(etat.st_mode) ? 0 : EINVAL;
  const int ecriture =
      erreur != 0
          ? -1
          : ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (erreur == 0 && ecriture < 0) erreur = errno;
  if (erreur != 0) {
    ::close(lecture);
    return erreur;
  }
  erreur = CopierOctets(lecture, ecriture);
  ::close(lecture);
  if (::close(ecriture) != 0 && erreur == 0) erreur = errno;
  if (erreur != 0) ::unlink(chemin.c_str());
  return erreur;
}
