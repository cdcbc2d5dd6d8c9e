// The download the user waits for: the transfer window sends the image of CMSI 1 of the largest
// installation to the simulated panel on a pseudo-terminal whose line runs at 19200 baud both
// ways, block by block, then the clock and the end of the download. Its pace against the wire
// limit (every request and reply byte at 1920 bytes/s, 10 bits a byte, nothing else), and the time
// of the whole maximal image.
//   bench-telechargement [blocks]   the image's first blocks (256 by default, rounded to a
//                                   multiple of 8); the whole image's time projected from their pace
//   bench-telechargement entiere    the whole image, measured (over two minutes)
// Meant for a Release build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/commun/EnvironnementBanc.h"
#include "bench/commun/InstallationMaximale.h"
#include "model/TCMSI.h"
#include "platform/Fichiers.h"
#include "tests/commun/Installation.h"
#include "tools/simulateur/SimulateurCentrale.h"
#include "transfer/CompilateurImage.h"
#include "transfer/RequetesCentrale.h"
#include "transfer/TFormTelech.h"
#include "transfer/fichier/TFichier.h"
#include "transfer/liaison/Protocole.h"
#include "transfer/liaison/com232.h"
#include "ui/TForm1.h"

namespace {

namespace fs = std::filesystem;

constexpr int Debit = 19200;
constexpr double OctetsParSeconde = Debit / 10.0;
constexpr int PortCentrale = 200;
// Request and reply bytes on the line: a block (40 and 8), the clock (17 and 8), the end (7 and 4).
constexpr int OctetsBloc = 40 + 8;
constexpr int OctetsHorlogeEtFin = 17 + 8 + 7 + 4;
constexpr int BlocsDe64Kio = 65536 / TailleBlocTransfert;

// The goals: the share of the wire limit at least (the gap of 3.5 characters before each request
// takes about 7 %), the whole maximal image at most.
constexpr double ButPartDuFil = 93;
constexpr double ButImageMaximale = 142;

// The wire time of a download of that many blocks.
double LimiteDuFil(int blocs) {
  return (blocs * OctetsBloc + OctetsHorlogeEtFin) / OctetsParSeconde;
}

}  // namespace

int main(int argc, char** argv) {
  const bool entiere = argc > 1 && std::strcmp(argv[1], "entiere") == 0;
  const int demandes = !entiere && argc > 1 ? std::max(8, std::atoi(argv[1])) / 8 * 8 : 256;
  TEnvironnementBanc environnement(argc, argv);
  if (!environnement.Session().Connecte) return 1;
  const fs::path dossier = environnement.Dossier();
  setenv("BRENLOW_COM_DIR", dossier.c_str(), 1);

  int code = 0;
  {
    TForm1 fenetrePrincipale;
    Form1 = &fenetrePrincipale;
    const double construction = Chronometrer([] { ConstruireInstallationMaximale(); });
    TCMSI* cmsi = Installation::CMSI(1);
    const fs::path cheminImage = dossier / "Config.hex";
    {
      TFichier image(cheminImage);
      if (!CompilerImage(cmsi, image, dossier).ImageUtilisable()) {
        std::fprintf(stderr, "the maximal image does not compile\n");
        return 1;
      }
    }
    const std::string octets = LireFichier(cheminImage).value_or("");
    const int tailleMaximale = static_cast<int>(octets.size());
    const int blocsMaximaux = NombreBlocs(tailleMaximale);
    std::printf("maximal image: CMSI %d of the largest installation (built in %.1f s), %d bytes, "
                "%d blocks\n",
                cmsi->Numero, construction, tailleMaximale, blocsMaximaux);

    // A sample is the image's first blocks, sent as an image of their own.
    const int blocs = entiere ? blocsMaximaux : std::min(demandes, blocsMaximaux);
    const int envoyes = std::min(tailleMaximale, blocs * TailleBlocTransfert);
    TFichier image(dossier / "Envoi.hex");
    image.EcrireBloc(reinterpret_cast<const std::uint8_t*>(octets.data()), envoyes);

    TCentraleSimulee centrale;
    centrale.AdresseEsclave = cmsi->LireModbus() & 0xFF;
    TSimulateurCentrale simulateur(dossier, PortCentrale, centrale, Debit);
    TFormTelech fenetre(nullptr, cmsi);
    fenetre.show();
    fenetre.LiaisonSerie->FixerPort("COM" + std::to_string(PortCentrale));
    if (!fenetre.LiaisonSerie->Ouvrir()) {
      std::fprintf(stderr, "cannot open the simulated panel's port\n");
      return 1;
    }

    int resultat = -1;
    const double secondes = Chronometrer([&] { resultat = fenetre.EnvoyerImage(image); });
    bool finCorrecte = false;
    simulateur.Centrale([&](TCentraleSimulee& c) { finCorrecte = c.DerniereFinCorrecte; });
    if (resultat != LiaisonOk || !finCorrecte || environnement.Utilisateur().Boites != 0) {
      std::fprintf(stderr, "the download failed (result %d)\n", resultat);
      return 1;
    }

    const double limite = LimiteDuFil(blocs);
    const double part = 100 * limite / secondes;
    const double parBloc = (secondes - OctetsHorlogeEtFin / OctetsParSeconde) / blocs;
    std::printf("download through the transfer window at %d baud: %d blocks in %.2f s, "
                "%.1f blocks/s, per block %.1f ms (the wire: %.1f ms); 64 KiB in %.1f s\n",
                Debit, blocs, secondes, blocs / secondes, parBloc * 1000,
                OctetsBloc / OctetsParSeconde * 1000, parBloc * BlocsDe64Kio);
    std::printf("%-44s %5.1f %% of the wire limit (%.2f s)  (goal %.0f %% at least: %s)\n",
                "share of the wire limit", part, limite, ButPartDuFil,
                part >= ButPartDuFil ? "met" : "MISSED");
    if (part < ButPartDuFil) code = 2;
    // The whole image at the sample's pace: its blocks, then the clock and the end.
    const double maximale =
        entiere ? secondes : parBloc * blocsMaximaux + OctetsHorlogeEtFin / OctetsParSeconde;
    std::printf("%-44s %6.1f s %s (the wire: %.1f s)  (goal %.0f s at most: %s)\n",
                "maximal image at 19200 baud", maximale, entiere ? "measured" : "projected",
                LimiteDuFil(blocsMaximaux), ButImageMaximale,
                maximale <= ButImageMaximale ? "met" : "MISSED");
    if (maximale > ButImageMaximale) code = 2;
    if (!entiere)
      std::printf("(bench-telechargement entiere measures the whole maximal image)\n");
  }
  return code;
}
