#include "platform/MiseEnPlace.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/Fichiers.h"

namespace {

namespace fs = std::filesystem;

// The machine's name as it may stand in a file name.
const std::string& Machine() {
  static const std::string machine = [] {
    char nom[256] = {};
    std::string resultat = ::gethostname(nom, sizeof nom - 1) == 0 ? nom : "";
    if (resultat.empty()) resultat = "machine";
    for (char& c : resultat)
      if (c == '/') c = '_';
    return resultat;
  }();
  return machine;
}

std::string Prefixe(const fs::path& cible, std::string_view mot) {
  return cible.filename().string() + "." + std::string(mot) + "-" + Machine() + "-";
}

// The process number of a name "<number>-<count>", both whole decimal numbers; 0 for any other.
pid_t Processus(std::string_view reste) {
  const std::size_t tiret = reste.find('-');
  if (tiret == std::string_view::npos || tiret == 0 || tiret + 1 == reste.size()) return 0;
  long processus = 0;
  unsigned long compte = 0;
  const char* debut = reste.data();
  const char* fin = debut + reste.size();
  const auto [apresProcessus, erreurProcessus] = std::from_chars(debut, debut + tiret, processus);
  const auto [apresCompte, erreurCompte] = std::from_chars(debut + tiret + 1, fin, compte);
  if (erreurProcessus != std::errc() || apresProcessus != debut + tiret ||
      erreurCompte != std::errc() || apresCompte != fin || processus <= 0 ||
      processus != static_cast<pid_t>(processus))
    return 0;
  return static_cast<pid_t>(processus);
}

// A process that the system does not let this one signal (another account's) still runs.
bool Termine(pid_t processus) { return ::kill(processus, 0) != 0 && errno == ESRCH; }

}  // namespace

fs::path NomProvisoire(const fs::path& cible, std::string_view mot) {
  static std::atomic<unsigned long> compte{0};
  fs::path nom = cible;
  nom.replace_filename(Prefixe(cible, mot) + std::to_string(::getpid()) + "-" +
                       std::to_string(compte++));
  return nom;
}

int MettreEnPlace(const fs::path& provisoire, const fs::path& cible) {
  // The system may keep the last bytes in its cache and refuse them only then: on the disk first.
  int erreur = SynchroniserSurDisque(provisoire);
  if (erreur == 0 && std::rename(provisoire.c_str(), cible.c_str()) != 0) erreur = errno;
  if (erreur != 0) {
    ::unlink(provisoire.c_str());
    return erreur;
  }
  // So that a power cut cannot bring the old file back.
  SynchroniserSurDisque(DossierDe(cible));
  return 0;
}

void SupprimerRestes(const fs::path& cible, std::string_view mot) {
  const std::string prefixe = Prefixe(cible, mot);
  std::error_code erreur;
  for (fs::directory_iterator entree(DossierDe(cible), erreur), fin; !erreur && entree != fin;
       entree.increment(erreur)) {
    const std::string nom = entree->path().filename().string();
    if (!nom.starts_with(prefixe)) continue;
    const pid_t processus = Processus(std::string_view(nom).substr(prefixe.size()));
    std::error_code ignoree;
    if (processus == 0 || !Termine(processus) ||
        entree->symlink_status(ignoree).type() == fs::file_type::directory)
      continue;
    fs::remove(entree->path(), ignoree);
  }
}
