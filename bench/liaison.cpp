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

struct TMesure {
  double Secondes = -1;         // negative when an exchange failed
  double AttentePremierOctet = 0;  // milliseconds per block, from the end of the send
};

// The blocks through the link's one interface.
TMesure Telecharger(TLiaison& liaison, int blocs, const TFormeReponse& forme) {
  TMesure mesure;
  const Horloge::time_point debut = Horloge::now();
  for (int i = 0; i < blocs; ++i) {
    if (!liaison.Envoyer(RequeteEcriture(i)) || liaison.Recevoir(forme) != LiaisonOk) {
      std::fprintf(stderr, "block %d failed\n", i);
      return mesure;
    }
    mesure.AttentePremierOctet += liaison.TrameRecue->TempsReponse;
  }
  mesure.Secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
  mesure.AttentePremierOctet /= blocs;
  return mesure;
}

void Rapport(const char* titre, int blocs, const TMesure& mesure) {
  const double limite = blocs * (OctetsRequeteBloc + OctetsReponseBloc) / OctetsParSeconde;
  const double parBloc = mesure.Secondes / blocs * 1000;
  std::printf("%s: %d blocks in %.2f s, %.1f blocks/s, %.0f%% of the wire limit, 64 KiB in %.1f s\n"
              "  per block %.1f ms, of which %.1f ms to the reply's first byte (the wire: %.1f ms "
              "of request, %.1f ms of reply)\n",
              titre, blocs, mesure.Secondes, blocs / mesure.Secondes, 100 * limite / mesure.Secondes,
              mesure.Secondes / blocs * (65536 / TailleBlocTransfert), parBloc,
              mesure.AttentePremierOctet, OctetsRequeteBloc / OctetsParSeconde * 1000,
              OctetsReponseBloc / OctetsParSeconde * 1000);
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
      const TMesure entiere = Telecharger(liaison, blocs, FormeReponsePour(FctEcriture));
      // For comparison, a few blocks whose replies end only at the long silence.
      const int quelques = 8;
      const TMesure silence = Telecharger(liaison, quelques, ReponseQuelconque());
      if (entiere.Secondes < 0 || silence.Secondes < 0) {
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
