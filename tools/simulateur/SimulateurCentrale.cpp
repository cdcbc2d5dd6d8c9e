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
  using Horloge = std::chrono::steady_clock;
  TOctets recu;
  // When the first byte of what is in recu reached the panel.
  Horloge::time_point arrivee;
  for (;;) {
    pollfd attente[2] = {{Arret[0], POLLIN, 0}, {Terminal.Maitre(), POLLIN, 0}};
    const int pret = poll(attente, 2, recu.empty() ? -1 : SilenceFinRequete);
    if (pret < 0 && errno != EINTR) return;
    if (attente[0].revents != 0) return;
    const bool silence = pret == 0;
    if (attente[1].revents & POLLIN) {
      std::uint8_t tampon[256];
      const ssize_t lus = read(Terminal.Maitre(), tampon, sizeof tampon);
      if (lus > 0) {
        if (recu.empty()) arrivee = Horloge::now();
        recu.insert(recu.end(), tampon, tampon + lus);
      }
    }
    while (const std::size_t longueur = LongueurPrete(recu, silence)) {
      const TOctets requete(recu.begin(), recu.begin() + static_cast<std::ptrdiff_t>(longueur));
      recu.erase(recu.begin(), recu.begin() + static_cast<std::ptrdiff_t>(longueur));
      // The request is whole once its last byte has crossed the line; the next one queues
      // behind it.
      arrivee += TempsSurLigne(longueur);
      if (!Patienter(arrivee)) return;
      TReponseCentrale reponse;
      {
        const std::lock_guard<std::mutex> garde(Verrou);
        reponse = Etat.Repondre(requete);
      }
      if (!Envoyer(reponse)) return;
    }
  }
}

std::chrono::microseconds TSimulateurCentrale::TempsSurLigne(std::size_t octets) const {
  if (Debit <= 0) return std::chrono::microseconds(0);
  // One start bit, eight data bits, one stop bit.
  return std::chrono::microseconds(static_cast<long long>(octets) * 10'000'000 / Debit);
}

bool TSimulateurCentrale::Patienter(std::chrono::steady_clock::time_point jusqua) {
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        jusqua - std::chrono::steady_clock::now());
    if (reste.count() < 1) {
      // Under a millisecond: a plain sleep keeps the pace.
      std::this_thread::sleep_until(jusqua);
      return true;
    }
    pollfd arret{Arret[0], POLLIN, 0};
    if (poll(&arret, 1, static_cast<int>(reste.count())) > 0) return false;
  }
}

bool TSimulateurCentrale::Envoyer(const TReponseCentrale& reponse) {
  const bool coupee =
      reponse.CoupureApres >= 0 && reponse.CoupureApres < static_cast<int>(reponse.Octets.size());
  const auto coupure = reponse.Octets.begin() + (coupee ? reponse.CoupureApres : 0);
  TOctets suite(coupure, reponse.Octets.end());
  TOctets traine = reponse.Traine;
  if (reponse.IntervalleTraine == reponse.IntervalleOctets) {
    // Noise at the reply's own pace goes out in the same stream: a thread delayed between two
    // writes would open a silence that the panel never makes.
    suite.insert(suite.end(), traine.begin(), traine.end());
    traine.clear();
  }
  if (coupee && !(EcrireAuDebit(TOctets(reponse.Octets.begin(), coupure),
                                reponse.IntervalleOctets) &&
                  Patienter(std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(reponse.DureeCoupure))))
    return false;
  return EcrireAuDebit(suite, reponse.IntervalleOctets) &&
         EcrireAuDebit(traine, reponse.IntervalleTraine);
}

bool TSimulateurCentrale::EcrireAuDebit(const TOctets& octets, int intervalle) {
  const std::chrono::microseconds parOctet =
      intervalle > 0 ? std::chrono::microseconds(intervalle * 1000) : TempsSurLigne(1);
  if (parOctet.count() == 0) {
    Terminal.Ecrire(octets);
    return true;
  }
  const auto debut = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < octets.size(); ++i) {
    if (!Patienter(debut + parOctet * static_cast<int>(i))) return false;
    Terminal.Ecrire({octets[i]});
  }
  return true;
}
