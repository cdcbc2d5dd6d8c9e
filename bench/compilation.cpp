// What the user waits for when a panel of the largest installation is compiled: the whole
// compile of a full CMSI into its configuration image, stage by stage, and the network file of an
// ECS that every other panel shares the network with.
//   bench-compilation [runs] [copy]   (best of the runs, 3 by default; the CMSI's image copied to
//                                      copy, for a look at its bytes)
// Meant for a Release build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "bench/commun/EnvironnementBanc.h"
#include "bench/commun/InstallationMaximale.h"
#include "model/TCMSI.h"
#include "platform/Ansi.h"
#include "model/TECS.h"
#include "tests/commun/Installation.h"
#include "transfer/CompilateurImage.h"
#include "transfer/SectionsReseau.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace {

namespace fs = std::filesystem;

constexpr double ButSecondes = 0.5;

// One compile: its whole time and the time of each stage, in the order of the stages.
struct TMesureCompil {
  double Total = std::numeric_limits<double>::infinity();
  std::vector<std::pair<std::string, double>> Etapes;
  TResultatCompil Resultat;
  int TailleImage = -1;
};

// produit: the file the compile makes, the image or the network file.
TMesureCompil Compiler(TAdresse* centrale, const fs::path& dossier, const fs::path& produit) {
  TMesureCompil mesure;
  std::string etape;
  auto debutEtape = HorlogeBanc::now();
  const auto finirEtape = [&] {
    if (!etape.empty()) mesure.Etapes.emplace_back(etape, Secondes(debutEtape));
    debutEtape = HorlogeBanc::now();
  };
  TSuiviCompil suivi;
  suivi.Etape = [&](const char* suivante) {
    finirEtape();
    etape = suivante;
  };
  mesure.Total = Chronometrer([&] {
    TFichier image(dossier / "Config.hex");
    mesure.Resultat = CompilerImage(centrale, image, dossier, suivi);
  });
  finirEtape();
  std::error_code erreur;
  const auto taille = fs::file_size(produit, erreur);
  mesure.TailleImage = erreur ? -1 : static_cast<int>(taille);
  return mesure;
}

void Garder(TMesureCompil& meilleure, TMesureCompil mesure) {
  if (mesure.Total < meilleure.Total) meilleure = std::move(mesure);
}

}  // namespace

int main(int argc, char** argv) {
  const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  TEnvironnementBanc environnement(argc, argv);
  if (!environnement.Session().Connecte) return 1;
  const fs::path dossier = environnement.Dossier();

  int code = 0;
  {
    TForm1 fenetre;
    Form1 = &fenetre;
    TTailleInstallation taille;
    const double construction = Chronometrer([&] { taille = ConstruireInstallationMaximale(); });
    std::printf("maximal installation: %d nodes, %d links (built in %.1f s)\n", taille.Noeuds,
                taille.Liens, construction);
    if (environnement.Utilisateur().Boites != 0) {
      std::fprintf(stderr, "the installation was built with %d boxes\n",
                   environnement.Utilisateur().Boites);
      return 1;
    }

    TCMSI* cmsi = Installation::CMSI(1);
    TECS* ecs = Installation::ECS(1);
    TMesureCompil image, reseau;
    for (int essai = 0; essai < essais; ++essai)
      Garder(image, Compiler(cmsi, dossier, dossier / "Config.hex"));
    // The image file is made anew by every compile, an ECS's too.
    if (argc > 2)
      fs::copy_file(dossier / "Config.hex", argv[2], fs::copy_options::overwrite_existing);
    for (int essai = 0; essai < essais; ++essai)
      Garder(reseau, Compiler(ecs, dossier, FichierReseauECS(*ecs, dossier)));
    if (!image.Resultat.ImageUtilisable() || !reseau.Resultat.ImageUtilisable()) {
      for (const auto* mesure : {&image, &reseau})
        for (const std::string& ligne : mesure->Resultat.Messages)
          std::fprintf(stderr, "%s\n", DepuisAnsi(ligne).toStdString().c_str());
      std::fprintf(stderr, "the compile failed\n");
      return 1;
    }

    std::printf("best of %d runs\n", essais);
#ifndef NDEBUG
    std::printf("(built without optimisation: build with -DCMAKE_BUILD_TYPE=Release to compare)\n");
#endif
    std::printf("CMSI %d: image of %d bytes, %zu findings\n", cmsi->Numero, image.TailleImage,
                image.Resultat.Messages.size());
    for (const auto& [etape, secondes] : image.Etapes)
      std::printf("  %s %8.3f s\n", DepuisAnsi(etape).leftJustified(40).toStdString().c_str(),
                  secondes);
    const bool atteint = image.Total < ButSecondes;
    std::printf("%-42s %8.3f s  (goal under %.1f s: %s)\n", "whole compile of the CMSI",
                image.Total, ButSecondes, atteint ? "met" : "MISSED");
    if (!atteint) code = 2;
    std::printf("%-42s %8.3f s  (%d bytes)\n", "network file of ECS 1", reseau.Total,
                reseau.TailleImage);
    if (environnement.Utilisateur().Boites != 0) {
      std::printf("%d boxes were shown: a compile shows none\n",
                  environnement.Utilisateur().Boites);
      code = 1;
    }
  }
  return code;
}
