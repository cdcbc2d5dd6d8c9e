// What the user waits for when closing the window on the largest installation: from the close
// asked (its configuration saved, so no question) until the panels, their pictures and the tree
// are freed, with the tree fully expanded and with it collapsed. The machine's load is printed
// with the figures, the window sharing the processors with whatever else runs.
//   bench-fermeture [runs]      (best of the runs, 3 by default)
#include <QApplication>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/commun/EnvironnementBanc.h"
#include "bench/commun/InstallationMaximale.h"
#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "ui/TForm1.h"

namespace {

constexpr double But = 0.5;  // seconds, the tree fully expanded

// The window drawn as the user sees it once the events are handled.
void Afficher(TForm1& fenetre) {
  QCoreApplication::processEvents();
  fenetre.repaint();
}

// The close, from the window on screen with its tree as asked until the window is gone.
double Fermer(TForm1& fenetre, bool deplie) {
  fenetre.ReconstruireDepuisBase();
  fenetre.show();
  if (deplie)
    fenetre.TreeMateriel->expandAll();
  else
    fenetre.TreeMateriel->collapseAll();
  Afficher(fenetre);
  return Chronometrer([&] {
    fenetre.close();
    QCoreApplication::processEvents();
  });
}

}  // namespace

int main(int argc, char** argv) {
  const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  TEnvironnementBanc environnement(argc, argv);
  FireBEmbed& session = environnement.Session();
  if (!session.Connecte) return 1;
  TInteractionBanc& interaction = environnement.Utilisateur();

  int code = 0;
  {
    TForm1 fenetre;
    Form1 = &fenetre;
    fenetre.show();
    Afficher(fenetre);
    const TTailleInstallation taille = ConstruireInstallationMaximale();
    // Saved: the close asks nothing.
    if (!SauverFichierProjet(&session, AnsiDepuisChemin(environnement.Dossier() / "max.brn")))
      return 1;
    std::printf("maximal installation: %d nodes, %d links\n", taille.Noeuds, taille.Liens);

    double deplie = 1e9, replie = 1e9;
    int noeuds = 0;
    for (int essai = 0; essai < essais; ++essai) {
      deplie = std::min(deplie, Fermer(fenetre, true));
      replie = std::min(replie, Fermer(fenetre, false));
    }
    // What the close leaves: no node and no panel.
    noeuds = fenetre.TreeMateriel->topLevelItemCount();
    for (const TCMSI* cmsi : fenetre.TabCMSI) noeuds += cmsi != nullptr;
    for (const TECS* ecs : fenetre.TabECS) noeuds += ecs != nullptr;

    const std::string charge = LireFichier("/proc/loadavg").value_or("?");
    std::printf("load average (1, 5, 15 min): %.*s\n",
                static_cast<int>(charge.find(' ', charge.find(' ', charge.find(' ') + 1) + 1)),
                charge.c_str());
    std::printf("best of %d runs\n", essais);
#ifndef NDEBUG
    std::printf("(built without optimisation: build with -DCMAKE_BUILD_TYPE=Release)\n");
#endif
    std::printf("%-44s %8.3f s\n", "close, tree collapsed", replie);
    std::printf("%-44s %8.3f s  (goal %.1f s at most: %s)\n", "close, tree fully expanded", deplie,
                But, deplie <= But ? "met" : "MISSED");
    if (deplie > But) code = 2;
    if (noeuds != 0) {
      std::printf("the close left %d nodes or panels\n", noeuds);
      code = 1;
    }
    if (interaction.Boites != 0) {
      std::printf("%d boxes were shown: the close of a saved configuration asks nothing\n",
                  interaction.Boites);
      code = 1;
    }
  }
  return code;
}
