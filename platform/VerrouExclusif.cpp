/*
 * Claims a folder for one process with an exclusive flock on a descriptor of the folder, kept
 * until the object is destroyed, and tells who holds that claim otherwise. Prendre retries without
 * blocking every 50 ms until its time is up. DetenteurDe matches the folder's device and inode
 * against /proc/locks, then reads the holder's account, program name and start time from /proc;
 * each of these may be absent.
 */
#include "platform/VerrouExclusif.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace {

std::filesystem::path Nomme(std::filesystem::path dossier) {
  // An empty path means the current folder.
  return dossier.empty() ? std::filesystem::path(".") : dossier;
}

// The first line of a file of /proc, empty when it cannot be read.
std::string PremiereLigne(const std::string& chemin) {
  std::ifstream fichier(chemin);
  std::string ligne;
  std::getline(fichier, ligne);
  return ligne;
}

// The process that holds the exclusive lock on that file, as the system's table of locks shows
// it: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF" (the waiters' lines carry "->").
std::optional<pid_t> ProcessusTenant(dev_t peripherique, ino_t inode) {
  std::ifstream verrous("/proc/locks");
  for (std::string ligne; std::getline(verrous, ligne);) {
    std::istringstream champs(ligne);
    std::string numero, genre, portee, acces, fichier;
    long processus = 0;
    // Waiter lines put "->" where the kind stands; only FLOCK locks are kept.
    if (!(champs >> numero >> genre) || genre == "->" || genre != "FLOCK") continue;
    if (!(champs >> portee >> acces >> processus >> fichier) || acces != "WRITE") continue;
    unsigned majeur = 0, mineur = 0;
    unsigned long long numeroInode = 0;
    // The file field is major:minor in hex, then the inode in decimal: "08:01:5678" gives 8, 1,
    // 5678.
    if (std::sscanf(fichier.c_str(), "%x:%x:%llu", &majeur, &mineur, &numeroInode) != 3) continue;
    if (majeur == major(peripherique) && mineur == minor(peripherique) && numeroInode == inode)
      return processus > 0 ? std::optional<pid_t>(static_cast<pid_t>(processus)) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<uid_t> UtilisateurDe(pid_t processus) {
  std::ifstream etat("/proc/" + std::to_string(processus) + "/status");
  for (std::string ligne; std::getline(etat, ligne);) {
    if (!ligne.starts_with("Uid:")) continue;
    std::istringstream champs(ligne.substr(4));
    unsigned long utilisateur = 0;
    // The first number after "Uid:" is the real user.
    if (champs >> utilisateur) return static_cast<uid_t>(utilisateur);
  }
  return std::nullopt;
}

std::string CompteDe(uid_t utilisateur) {
  // 16 KiB for the entry's strings; a lookup needing more, or an unknown user, gives an empty
  // name.
  std::vector<char> tampon(16384);
  passwd entree{};
  passwd* trouve = nullptr;
  if (getpwuid_r(utilisateur, &entree, tampon.data(), tampon.size(), &trouve) != 0 || !trouve)
    return {};
  return trouve->pw_name;
}

// When the process started: its start in ticks after the machine's, which /proc/stat dates.
std::optional<std::chrono::system_clock::time_point> DebutDe(pid_t processus) {
  const std::string stat = PremiereLigne("/proc/" + std::to_string(processus) + "/stat");
  // The program's name, in parentheses, may hold blanks: the fields are counted after it.
  const std::size_t fin = stat.rfind(')');
  if (fin == std::string::npos) return std::nullopt;
  std::istringstream champs(stat.substr(fin + 1));
  std::string champ;
  // Field 22 of the line, the 20th after the name (field 2).
  for (int i = 0; i < 19 && champs >> champ; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(champs >> ticks)) return std::nullopt;
  std::ifstream machine("/proc/stat");
  for (std::string ligne; std::getline(machine, ligne);) {
    if (!ligne.starts_with("btime ")) continue;
    // btime is the machine's start, in seconds since the epoch.
    const long long demarrage = std::strtoll(ligne.c_str() + 6, nullptr, 10);
    const long parSeconde = sysconf(_SC_CLK_TCK);
    if (parSeconde <= 0) return std::nullopt;
    return std::chrono::system_clock::time_point(std::chrono::seconds(demarrage)) +
           std::chrono::milliseconds(ticks * 1000 / static_cast<unsigned long long>(parSeconde));
  }
  return std::nullopt;
}

}  // namespace

TVerrouExclusif::TVerrouExclusif(std::filesystem::path dossier)
    : Dossier(Nomme(std::move(dossier))) {}

TVerrouExclusif::~TVerrouExclusif() {
  if (Descripteur >= 0) ::close(Descripteur);
}

bool TVerrouExclusif::Prendre(std::chrono::milliseconds attente) {
  // Already held by this object: nothing more to take.
  if (Descripteur >= 0) return true;
  // Read access is all a lock needs: every account that may work in the folder shares the claim.
  const int descripteur = ::open(Dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descripteur < 0)
    throw std::filesystem::filesystem_error("cannot open the folder to claim", Dossier,
                                            std::error_code(errno, std::generic_category()));
  const auto limite = std::chrono::steady_clock::now() + attente;
  for (;;) {
    // Each try returns at once; a free folder is taken on the first one.
    if (::flock(descripteur, LOCK_EX | LOCK_NB) == 0) {
      Descripteur = descripteur;
      return true;
    }
    const int erreur = errno;
    // Only "held by another" and interruptions are retried; any other refusal is an error.
    if (erreur != EWOULDBLOCK && erreur != EINTR) {
      ::close(descripteur);
      throw std::filesystem::filesystem_error("cannot claim the folder", Dossier,
                                              std::error_code(erreur, std::generic_category()));
    }
    // With a zero wait, one try and then false.
    if (std::chrono::steady_clock::now() >= limite) {
      ::close(descripteur);
      return false;
    }
    // 50 ms between tries bounds the delay after the holder lets go.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::optional<TDetenteur> DetenteurDe(const std::filesystem::path& dossier) {
  struct stat etat {};
  if (::stat(Nomme(dossier).c_str(), &etat) != 0) return std::nullopt;
  // The folder's own device and inode, the same ones the claim's lock is listed under.
  const std::optional<pid_t> processus = ProcessusTenant(etat.st_dev, etat.st_ino);
  if (!processus) return std::nullopt;
  TDetenteur detenteur;
  detenteur.Processus = *processus;
  detenteur.Utilisateur = UtilisateurDe(*processus);
  // The account name is looked up only when the user is known, and stays empty when unknown.
  if (detenteur.Utilisateur) detenteur.Compte = CompteDe(*detenteur.Utilisateur);
  detenteur.Programme = PremiereLigne("/proc/" + std::to_string(*processus) + "/comm");
  detenteur.Debut = DebutDe(*processus);
  return detenteur;
}
