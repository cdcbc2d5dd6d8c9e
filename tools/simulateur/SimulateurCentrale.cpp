#include "tools/simulateur/SimulateurCentrale.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace {

// The first whole request at the head of what was received: its length, or 0 while it may still
// grow. Requests of unknown length end at a silence.
std::size_t LongueurPrete(const TOctets& recu, bool silence) {
  if (recu.size() < 2) return silence ? recu.size() : 0;
  const int attendue = TCentraleSimulee::LongueurRequete(recu[1]);
  if (attendue > 0 && recu.size() >= static_cast<std::size_t>(attendue))
    return static_cast<std::size_t>(attendue);
  return silence ? recu.size() : 0;
}

}  // namespace

TSimulateurCentrale::TSimulateurCentrale(const std::filesystem::path& dossier, int numeroPort,
                                         const TCentraleSimulee& centrale, int debit)
    : Terminal(dossier, numeroPort), Etat(centrale), Debit(debit) {
  if (pipe2(Arret, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  Service = std::thread([this] { Servir(); });
}

TSimulateurCentrale::~TSimulateurCentrale() {
  const char fin = 0;
  [[maybe_unused]] const ssize_t ecrit = write(Arret[1], &fin, 1);
  Service.join();
  close(Arret[0]);
  close(Arret[1]);
}

void TSimulateurCentrale::Centrale(const std::function<void(TCentraleSimulee&)>& action) {
  const std::lock_guard<std::mutex> garde(Verrou);
  action(Etat);
}

void TSimulateurCentrale::Servir() {
  TOctets recu;
  for (;;) {
    pollfd attente[2] = {{Arret[0], POLLIN, 0}, {Terminal.Maitre(), POLLIN, 0}};
    const int pret = poll(attente, 2, recu.empty() ? -1 : SilenceFinRequete);
    if (pret < 0 && errno != EINTR) return;
    if (attente[0].revents != 0) return;
    const bool silence = pret == 0;
    if (attente[1].revents & POLLIN) {
      std::uint8_t tampon[256];
      const ssize_t lus = read(Terminal.Maitre(), tampon, sizeof tampon);
      if (lus > 0) recu.insert(recu.end(), tampon, tampon + lus);
    }
    while (const std::size_t longueur = LongueurPrete(recu, silence)) {
      const TOctets requete(recu.begin(), recu.begin() + static_cast<std::ptrdiff_t>(longueur));
      recu.erase(recu.begin(), recu.begin() + static_cast<std::ptrdiff_t>(longueur));
      TReponseCentrale reponse;
      {
        const std::lock_guard<std::mutex> garde(Verrou);
        reponse = Etat.Repondre(requete);
      }
      Envoyer(reponse);
    }
  }
}

void TSimulateurCentrale::Envoyer(const TReponseCentrale& reponse) {
  if (reponse.CoupureApres < 0 || reponse.CoupureApres >= static_cast<int>(reponse.Octets.size())) {
    EcrireAuDebit(reponse.Octets);
    return;
  }
  const auto coupure = reponse.Octets.begin() + reponse.CoupureApres;
  EcrireAuDebit(TOctets(reponse.Octets.begin(), coupure));
  std::this_thread::sleep_for(std::chrono::milliseconds(reponse.DureeCoupure));
  EcrireAuDebit(TOctets(coupure, reponse.Octets.end()));
}

void TSimulateurCentrale::EcrireAuDebit(const TOctets& octets) {
  if (Debit <= 0) {
    Terminal.Ecrire(octets);
    return;
  }
  // One start bit, eight data bits, one stop bit.
  const auto parOctet = std::chrono::microseconds(10'000'000 / Debit);
  const auto debut = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < octets.size(); ++i) {
    std::this_thread::sleep_until(debut + parOctet * static_cast<int>(i));
    Terminal.Ecrire({octets[i]});
  }
}
