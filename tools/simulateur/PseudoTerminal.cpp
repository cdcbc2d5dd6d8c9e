/*
 * Opens a pseudo-terminal pair and publishes its slave side as the link COMn in the given folder,
 * so a program can open it as a serial port while the simulator uses the master side. The
 * destructor removes the link and closes both descriptors.
 */
#include "tools/simulateur/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

[[noreturn]] void Echec(const char* quoi) {
  throw std::system_error(errno, std::generic_category(), quoi);
}

}  // namespace

TPseudoTerminal::TPseudoTerminal(const std::filesystem::path& dossier, int numeroPort) {
  Descripteur = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (Descripteur < 0) Echec("posix_openpt");
  // Non-blocking, so Ecrire can wait with poll instead of hanging.
  fcntl(Descripteur, F_SETFL, fcntl(Descripteur, F_GETFL) | O_NONBLOCK);
  if (grantpt(Descripteur) != 0 || unlockpt(Descripteur) != 0) {
    close(Descripteur);
    Echec("unlockpt");
  }
  CheminTerminal = ptsname(Descripteur);
  // Holding the slave open keeps the pair usable while no program has COMn open.
  TerminalGarde = open(CheminTerminal.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (TerminalGarde < 0) {
    close(Descripteur);
    Echec("open pts");
  }
  std::filesystem::create_directories(dossier);
  CheminLien = dossier / ("COM" + std::to_string(numeroPort));
  std::error_code ignore;
  // Any old COMn link is replaced.
  std::filesystem::remove(CheminLien, ignore);
  std::filesystem::create_symlink(CheminTerminal, CheminLien);
}

TPseudoTerminal::~TPseudoTerminal() {
  std::error_code ignore;
  std::filesystem::remove(CheminLien, ignore);
  close(TerminalGarde);
  close(Descripteur);
}

bool TPseudoTerminal::Ecrire(const std::vector<std::uint8_t>& octets) {
  std::size_t ecrits = 0;
  // Partial writes continue; EAGAIN waits up to one second for room, EINTR retries, anything else
  // returns false.
  while (ecrits < octets.size()) {
    const ssize_t r = write(Descripteur, octets.data() + ecrits, octets.size() - ecrits);
    if (r > 0) {
      ecrits += static_cast<std::size_t>(r);
    } else if (r < 0 && errno == EAGAIN) {
      pollfd place{Descripteur, POLLOUT, 0};
      if (poll(&place, 1, 1000) <= 0) return false;
    } else if (!(r < 0 && errno == EINTR)) {
      return false;
    }
  }
  return true;
}
