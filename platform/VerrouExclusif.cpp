#include "platform/VerrouExclusif.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>

namespace {

// The claim stands while the descriptor locked is still the file of that name (the name itself,
// not what a link put there meanwhile points to): a holder removes the file before letting go,
// and whoever waited on the removed one takes a new one.
bool ToujoursLeFichier(int descripteur, const std::filesystem::path& fichier) {
  struct stat ouvert {}, nomme {};
  return fstat(descripteur, &ouvert) == 0 && lstat(fichier.c_str(), &nomme) == 0 &&
         ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

}  // namespace

TVerrouExclusif::TVerrouExclusif(std::filesystem::path fichier) : Fichier(std::move(fichier)) {}

TVerrouExclusif::~TVerrouExclusif() {
  if (Descripteur < 0) return;
  ::unlink(Fichier.c_str());
  ::close(Descripteur);
}

bool TVerrouExclusif::Prendre(std::chrono::milliseconds attente) {
  if (Descripteur >= 0) return true;
  const auto limite = std::chrono::steady_clock::now() + attente;
  for (;;) {
    // A link planted under the name is not followed: the claim never creates nor locks a file
    // elsewhere (ELOOP). Read access is enough to lock, so the users sharing a folder share the
    // claim whoever made its file.
    const int descripteur =
        ::open(Fichier.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descripteur < 0)
      throw std::filesystem::filesystem_error("cannot create the claim", Fichier,
                                              std::error_code(errno, std::generic_category()));
    if (::flock(descripteur, LOCK_EX | LOCK_NB) == 0) {
      if (ToujoursLeFichier(descripteur, Fichier)) {
        Descripteur = descripteur;
        return true;
      }
      ::close(descripteur);
      continue;
    }
    const int erreur = errno;
    ::close(descripteur);
    if (erreur != EWOULDBLOCK)
      throw std::filesystem::filesystem_error("cannot claim", Fichier,
                                              std::error_code(erreur, std::generic_category()));
    if (std::chrono::steady_clock::now() >= limite) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}
