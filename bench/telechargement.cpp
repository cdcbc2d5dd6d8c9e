// The download the user waits for: the transfer window sends an image to the simulated panel on a
// pseudo-terminal whose line runs at 19200 baud both ways, block by block, then the clock and the
// end of the download. Its pace against the wire limit: every request and reply byte at 1920
// bytes/s (10 bits a byte), nothing else.
//   bench-telechargement [blocks]      (256 by default, rounded to a multiple of 8)
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/commun/InteractionBanc.h"
#include "platform/Application.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/TFormTelech.h"
#include "transfer/fichier/TFichier.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/com232.h"

namespace {

namespace fs = std::filesystem;

constexpr int Debit = 19200;
constexpr double OctetsParSeconde = Debit / 10.0;
constexpr int PortCentrale = 200;
// Request and reply bytes on the line: a block (40 and 8), the clock (17 and 8), the end (7 and 4).
constexpr int OctetsBloc = 40 + 8;
constexpr int OctetsHorlogeEtFin = 17 + 8 + 7 + 4;
constexpr int BlocsDe64Kio = 65536 / TailleBlocTransfert;

}  // namespace

int main(int argc, char** argv) {
  const int blocs = std::max(8, argc > 1 ? std::atoi(argv[1]) : 256) / 8 * 8;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QTemporaryDir temporaire;
  const fs::path dossier = temporaire.path().toStdString();
  setenv("BRENLOW_HOME", dossier.c_str(), 1);
  setenv("XDG_CONFIG_HOME", dossier.c_str(), 1);
  setenv("BRENLOW_COM_DIR", dossier.c_str(), 1);
  TApplication application(argc, argv);
  const TInteractionBanc& interaction = InstallerInteractionBanc();

  // The window is opened for no panel node: its end request carries slave address 0.
  TCentraleSimulee centrale;
  centrale.AdresseEsclave = 0;
  TSimulateurCentrale simulateur(dossier, PortCentrale, centrale, Debit);
  TFormTelech fenetre(nullptr, nullptr);
  fenetre.show();
  fenetre.LiaisonSerie->FixerPort("COM" + std::to_string(PortCentrale));
  if (!fenetre.LiaisonSerie->Ouvrir()) {
    std::fprintf(stderr, "cannot open the simulated panel's port\n");
    return 1;
  }

  std::vector<std::uint8_t> octets(static_cast<std::size_t>(blocs) * TailleBlocTransfert);
  for (std::size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<std::uint8_t>(i * 13);
  TFichier image(dossier / "Config.hex");
  image.EcrireBloc(octets.data(), static_cast<int>(octets.size()));

  const auto debut = std::chrono::steady_clock::now();
  const int resultat = fenetre.EnvoyerImage(image);
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  bool finCorrecte = false;
  simulateur.Centrale([&](TCentraleSimulee& c) { finCorrecte = c.DerniereFinCorrecte; });
  if (resultat != LiaisonOk || !finCorrecte || interaction.Boites != 0) {
    std::fprintf(stderr, "the download failed (result %d)\n", resultat);
    return 1;
  }

  const double limite = (blocs * OctetsBloc + OctetsHorlogeEtFin) / OctetsParSeconde;
  const double parBloc = (secondes - OctetsHorlogeEtFin / OctetsParSeconde) / blocs;
  std::printf("download through the transfer window at %d baud: %d blocks in %.2f s, "
              "%.1f blocks/s, %.0f%% of the wire limit (%.2f s); 64 KiB in %.1f s\n",
              Debit, blocs, secondes, blocs / secondes, 100 * limite / secondes, limite,
              parBloc * BlocsDe64Kio);
  return 0;
}
