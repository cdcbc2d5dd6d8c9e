// A download's exchanges over the serial link, block by block, to the simulated panel on a
// pseudo-terminal with both directions paced at 19200 baud: what the line's own waits cost
// against the wire limit (request and reply bytes at 1920 bytes/s).
//   bench-liaison [blocks]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/com232.h"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int Debit = 19200;
constexpr double OctetsParSeconde = Debit / 10.0;
constexpr int OctetsRequeteBloc = 8 + TailleBlocTransfert;
constexpr int OctetsReponseBloc = 8;

Trame RequeteEcriture(int bloc) {
  std::uint8_t octets[5 + TailleBlocTransfert] = {FctEcriture};
  const std::uint32_t adresse = static_cast<std::uint32_t>(bloc) * TailleBlocTransfert;
  for (int i = 0; i < 4; ++i) octets[1 + i] = static_cast<std::uint8_t>(adresse >> (24 - 8 * i));
  for (int i = 0; i < TailleBlocTransfert; ++i) octets[5 + i] = static_cast<std::uint8_t>(bloc + i);
  Trame trame;
  trame.Charger(octets, sizeof octets);
  trame.AjouterAdresse(AdresseEsclaveTransfert);
  trame.AjouterCrc();
  return trame;
}

// Seconds for the blocks through the link's one interface; negative when an exchange failed.
double Telecharger(TLiaison& liaison, int blocs, const TFormeReponse& forme) {
  const Horloge::time_point debut = Horloge::now();
  for (int i = 0; i < blocs; ++i) {
    if (!liaison.Envoyer(RequeteEcriture(i)) || liaison.Recevoir(forme) != LiaisonOk) {
      std::fprintf(stderr, "block %d failed\n", i);
      return -1;
    }
  }
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

void Rapport(const char* titre, int blocs, double secondes) {
  const double limite = blocs * (OctetsRequeteBloc + OctetsReponseBloc) / OctetsParSeconde;
  std::printf("%s: %d blocks in %.2f s, %.1f blocks/s, %.0f%% of the wire limit, 64 KiB in %.1f s\n",
              titre, blocs, secondes, blocs / secondes, 100 * limite / secondes,
              secondes / blocs * (65536 / TailleBlocTransfert));
}

}  // namespace

int main(int argc, char** argv) {
  const int blocs = argc > 1 ? std::max(8, std::atoi(argv[1])) : 256;
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() / ("bench-liaison-" + std::to_string(getpid()));
  setenv("BRENLOW_COM_DIR", dossier.c_str(), 1);
  int resultat = 0;
  {
    TSimulateurCentrale simulateur(dossier, 200, TCentraleSimulee(), Debit);
    com232 liaison("COM200", std::to_string(Debit), "8", "n", "1");
    if (!liaison.Ouvrir()) {
      std::fprintf(stderr, "cannot open the simulated panel's port\n");
      resultat = 1;
    } else {
      const double entiere = Telecharger(liaison, blocs, FormeReponsePour(FctEcriture));
      // For comparison, a few blocks whose replies end only at the long silence.
      const int quelques = 8;
      const double silence = Telecharger(liaison, quelques, ReponseQuelconque());
      if (entiere < 0 || silence < 0) {
        resultat = 1;
      } else {
        Rapport("reply ended when whole", blocs, entiere);
        Rapport("reply ended by the long silence", quelques, silence);
      }
    }
  }
  std::filesystem::remove_all(dossier);
  return resultat;
}
