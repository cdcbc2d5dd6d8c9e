/*
 * Turns COM names into device paths and drives the open terminal through POSIX calls. A name is
 * checked and mapped (link folder first, then the fixed table), opened non-blocking, checked to be
 * a terminal and locked twice against other users; AppliquerReglagesLigne then puts it in raw
 * mode. Callers wait with AttendreOctet, take what is there with LireOctetsDisponibles, and
 * EcrirePort loops until every byte is out. FermerPortSerie leaves exclusive mode before closing.
 */
#include "platform/PortSerie.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace {

// COMn -> device, by ranges of 32 numbers.
struct TPlage {
  int Premier;
  const char* Prefixe;
};
// Each range covers 32 numbers from Premier: COM40 falls in the second, so /dev/ttyUSB8.
constexpr TPlage Table[] = {{0, "/dev/ttyS"}, {32, "/dev/ttyUSB"}, {64, "/dev/ttyACM"}};
constexpr int TaillePlage = 32;

std::optional<int> NumeroPort(const std::string& nom) {
  std::string haut;
  // Upper-cased so "com3" and "Com3" name the same port.
  for (const char c : nom) haut += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (haut.size() < 4 || haut.compare(0, 3, "COM") != 0) return std::nullopt;
  int numero = -1;
  const char* debut = haut.data() + 3;
  const char* fin = haut.data() + haut.size();
  const auto [arret, erreur] = std::from_chars(debut, fin, numero);
  // The whole rest must be the number: "COM3a", "COM-1" and "COM256" are refused.
  if (erreur != std::errc() || arret != fin || numero < 0 || numero > 255) return std::nullopt;
  // One spelling per port: "COM07" is not COM7.
  if (std::to_string(numero) != std::string(debut, fin)) return std::nullopt;
  return numero;
}

speed_t Debit(int baud) {
  switch (baud) {
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    // B0 means an unknown speed; the caller then leaves the driver's speed unchanged.
    default: return B0;
  }
}

void FixerLigne(TPoigneePort poignee, int ligne, bool active) {
  // Terminals without modem lines (a pseudo-terminal) refuse; nothing to do then.
  ioctl(poignee, active ? TIOCMBIS : TIOCMBIC, &ligne);
}

}  // namespace

std::optional<std::filesystem::path> CheminPortSerie(const std::string& nom) {
  const std::optional<int> numero = NumeroPort(nom);
  if (!numero) return std::nullopt;
  const std::string nomCourt = "COM" + std::to_string(*numero);
  // An unset or empty variable skips the folder.
  if (const char* dossier = std::getenv("BRENLOW_COM_DIR"); dossier != nullptr && *dossier) {
    const std::filesystem::path lien = std::filesystem::path(dossier) / nomCourt;
    std::error_code erreur;
    // symlink_status sees the link itself, so a dangling link is still chosen and its open fails.
    if (std::filesystem::exists(std::filesystem::symlink_status(lien, erreur))) return lien;
  }
  for (const TPlage& plage : Table)
    if (*numero >= plage.Premier && *numero < plage.Premier + TaillePlage)
      return std::string(plage.Prefixe) + std::to_string(*numero - plage.Premier);
  return std::nullopt;
}

TPoigneePort OuvrirPortSerie(const std::string& nom, int& erreur) {
  const std::optional<std::filesystem::path> chemin = CheminPortSerie(nom);
  if (!chemin) {
    erreur = ENOENT;
    return PoigneeInvalide;
  }
  // O_NOCTTY keeps the port from becoming the controlling terminal; O_NONBLOCK keeps the open from
  // waiting for carrier.
  const int poignee = open(chemin->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (poignee < 0) {
    erreur = errno;
    return PoigneeInvalide;
  }
  if (!isatty(poignee)) {
    erreur = ENOTTY;
    close(poignee);
    return PoigneeInvalide;
  }
  // The lock keeps out every other user of the port, the administrator too; TIOCEXCL keeps out
  // programs that do not lock.
  if (flock(poignee, LOCK_EX | LOCK_NB) != 0) {
    erreur = errno;
    close(poignee);
    return PoigneeInvalide;
  }
  ioctl(poignee, TIOCEXCL);
  // The gap before each request is timed to a few microseconds: the thread that drives the port
  // would otherwise wake up to 50 µs late, and a download waits once per block.
  prctl(PR_SET_TIMERSLACK, 1UL);
  erreur = 0;
  return poignee;
}

// EWOULDBLOCK is what a held flock gives; EBUSY what TIOCEXCL gives to a second open.
bool PortOccupe(int erreur) { return erreur == EBUSY || erreur == EWOULDBLOCK; }

bool AccesRefuse(int erreur) { return erreur == EACCES || erreur == EPERM; }

void FermerPortSerie(TPoigneePort poignee) {
  if (poignee == PoigneeInvalide) return;
  // Exclusive mode is left before closing so that the next open is accepted.
  ioctl(poignee, TIOCNXCL);
  close(poignee);
}

bool AppliquerReglagesLigne(TPoigneePort poignee, const TReglagesLigne& reglages) {
  termios ligne{};
  if (tcgetattr(poignee, &ligne) != 0) return false;
  // cfmakeraw removes echo, canonical mode and translations; the flags below also remove software
  // and hardware flow control, and CLOCAL ignores modem status.
  cfmakeraw(&ligne);
  ligne.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  ligne.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
  ligne.c_cflag |= CLOCAL | CREAD;
  // VMIN and VTIME at 0: a read returns at once with whatever is waiting, 0 when nothing is.
  ligne.c_cc[VMIN] = 0;
  ligne.c_cc[VTIME] = 0;
  if (const speed_t debit = Debit(reglages.Vitesse); debit != B0) {
    cfsetispeed(&ligne, debit);
    cfsetospeed(&ligne, debit);
  }
  if (reglages.BitsDonnees >= 5 && reglages.BitsDonnees <= 8) {
    constexpr tcflag_t Tailles[] = {CS5, CS6, CS7, CS8};
    // The index is the bit count less 5: 7 bits take Tailles[2], CS7.
    ligne.c_cflag = (ligne.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | Tailles[reglages.BitsDonnees - 5];
  }
  ligne.c_cflag &= ~static_cast<tcflag_t>(PARENB | PARODD | CMSPAR);
  switch (reglages.Parite) {
    case TParite::Aucune: break;
    case TParite::Paire: ligne.c_cflag |= PARENB; break;
    case TParite::Impaire: ligne.c_cflag |= PARENB | PARODD; break;
    // With CMSPAR, PARODD set gives a parity bit always 1 (mark).
    case TParite::Marque: ligne.c_cflag |= PARENB | PARODD | CMSPAR; break;
  }
  if (reglages.BitsStop == 1) ligne.c_cflag &= ~static_cast<tcflag_t>(CSTOPB);
  if (reglages.BitsStop == 2) ligne.c_cflag |= CSTOPB;
  tcsetattr(poignee, TCSANOW, &ligne);
  return true;
}

void FixerLigneDTR(TPoigneePort poignee, bool active) { FixerLigne(poignee, TIOCM_DTR, active); }
void FixerLigneRTS(TPoigneePort poignee, bool active) { FixerLigne(poignee, TIOCM_RTS, active); }

// A failed query counts as nothing waiting.
int OctetsEnAttente(TPoigneePort poignee) {
  int nombre = 0;
  if (ioctl(poignee, FIONREAD, &nombre) != 0) return 0;
  return nombre;
}

int LireOctetsDisponibles(TPoigneePort poignee, std::uint8_t* tampon, int n) {
  if (n <= 0) return 0;
  const ssize_t lus = read(poignee, tampon, static_cast<std::size_t>(n));
  // Errors and an empty read both give 0.
  return lus > 0 ? static_cast<int>(lus) : 0;
}

bool AttendreOctet(TPoigneePort poignee, std::chrono::microseconds duree) {
  if (OctetsEnAttente(poignee) > 0) return true;
  if (duree.count() <= 0) return false;
  // Finer than a millisecond: the gap between two frames is a fraction of one on a fast line.
  const timespec delai{static_cast<time_t>(duree.count() / 1'000'000),
                       static_cast<long>(duree.count() % 1'000'000 * 1000)};
  pollfd attente{poignee, POLLIN, 0};
  const int reveil = ppoll(&attente, 1, &delai, nullptr);
  if (reveil > 0 && OctetsEnAttente(poignee) > 0) return true;
  // Woken without a byte: the port hung up, and poll would return at once again. Wait the time
  // out rather than spin.
  if (reveil > 0) ppoll(nullptr, 0, &delai, nullptr);
  return false;
}

bool EcrirePort(TPoigneePort poignee, const std::uint8_t* octets, int n) {
  int ecrits = 0;
  while (ecrits < n) {
    const ssize_t r = write(poignee, octets + ecrits, static_cast<std::size_t>(n - ecrits));
    if (r > 0) {
      ecrits += static_cast<int>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    // EAGAIN (or a write of 0) waits for room, up to 2000 ms each time.
    if (r < 0 && errno != EAGAIN) return false;
    pollfd place{poignee, POLLOUT, 0};
    if (poll(&place, 1, 2000) <= 0 || !(place.revents & POLLOUT)) return false;
  }
  return true;
}
