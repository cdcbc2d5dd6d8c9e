// What the user waits for with the largest installation: its project file loaded, the tree
// rebuilt, the whole File > Open until the window is drawn (from the empty configuration, then
// over the maximal one), the save, and a click on a node of each kind; against isql-fb merely
// executing the same INSERT statements in one transaction on a copy of the same database. The two
// opens are judged in every run against that run's isql-fb.
//   bench-projet [runs]      (best of the runs, 3 by default)
// Meant for a Release build: isql-fb is optimised, and so must our side be for a fair ratio.
#include <QMouseEvent>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/commun/EnvironnementBanc.h"
#include "bench/commun/InstallationMaximale.h"
#include "database/FichierProjet.h"
#include "database/TablesProjet.h"
#include "model/TAdresse.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "ui/TForm1.h"

namespace {

namespace fs = std::filesystem;

void Ecrire(const fs::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

// The statement lines of a project file (the CRC line left out).
std::vector<std::string> Lignes(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0, fin;
  while ((fin = octets.find("\r\n", debut)) != std::string::npos) {
    std::string ligne = octets.substr(debut, fin - debut);
    debut = fin + 2;
    if (ligne.starts_with("|")) break;
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

// The window drawn as the user sees it once the events are handled.
void Afficher(TForm1& fenetre) {
  QCoreApplication::processEvents();
  fenetre.repaint();
}

// A left click on the node as the mouse gives it, until the window has drawn what it shows.
void Cliquer(TForm1& fenetre, QTreeWidgetItem* noeud) {
  QTreeWidget* arbre = fenetre.TreeMateriel;
  const QPointF point = arbre->visualItemRect(noeud).center();
  const QPointF global = arbre->viewport()->mapToGlobal(point);
  QMouseEvent appui(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(arbre->viewport(), &appui);
  QApplication::sendEvent(arbre->viewport(), &relache);
  Afficher(fenetre);
}

// Every node of the tree by kind.
std::map<TTypeNoeud, std::vector<QTreeWidgetItem*>> NoeudsParType(QTreeWidget* arbre) {
  std::map<TTypeNoeud, std::vector<QTreeWidgetItem*>> noeuds;
  std::vector<QTreeWidgetItem*> aVoir{arbre->invisibleRootItem()};
  while (!aVoir.empty()) {
    QTreeWidgetItem* noeud = aVoir.back();
    aVoir.pop_back();
    if (const TAdresse* objet = ObjetDuNoeud(noeud)) noeuds[objet->Type].push_back(noeud);
    for (int i = 0; i < noeud->childCount(); ++i) aVoir.push_back(noeud->child(i));
  }
  return noeuds;
}

const char* NomType(TTypeNoeud type) {
  switch (type) {
    case tnCMSI: return "CMSI";
    case tnECS: return "ECS";
    case tnBus: return "bus";
    case tnKOVA: return "module";
    case tnVoie: return "channel";
    case tnRack: return "rack";
    case tnFonction: return "function";
    case tnUGA: return "UGA";
    case tnZone: return "zone";
    case tnNemro: return "repeater";
    default: return "?";
  }
}

// The opens of one run beside that run's isql-fb.
struct TEssai {
  double Ouverture = 0, Reouverture = 0, Isql = 0;
};

struct TMesures {
  double Chargement = 1e9, Reconstruction = 1e9, Ouverture = 1e9, Reouverture = 1e9,
         Sauvegarde = 1e9, Isql = 1e9;
  std::map<TTypeNoeud, double> Clics;
  std::vector<TEssai> Essais;
};

// The goals of the opens, in every run.
constexpr double ButOuverture = 0.45;
constexpr double ButReouverture = 0.5;

void Garder(double& meilleur, double mesure) { meilleur = std::min(meilleur, mesure); }

}  // namespace

int main(int argc, char** argv) {
  const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  TEnvironnementBanc environnement(argc, argv);
  FireBEmbed& session = environnement.Session();
  if (!session.Connecte) return 1;
  TInteractionBanc* interaction = &environnement.Utilisateur();
  const fs::path dossier = environnement.Dossier();
  const fs::path fraiche = environnement.BaseFraiche();
  const std::string vide = AnsiDepuisChemin(dossier / "000.sql");
  const std::string maximale = AnsiDepuisChemin(dossier / "max.brn");
  if (!SauverFichierProjet(&session, vide)) return 1;

  int code = 0;
  {
    TForm1 fenetre;
    Form1 = &fenetre;
    fenetre.show();
    Afficher(fenetre);

    TTailleInstallation taille;
    const double construction = Chronometrer([&] { taille = ConstruireInstallationMaximale(); });
    if (!SauverFichierProjet(&session, maximale)) return 1;
    const std::string projet = LireFichier(dossier / "max.brn").value_or("");
    const std::vector<std::string> lignes = Lignes(projet);
    std::printf("maximal installation: %d nodes, %d links, %zu statements, %zu bytes "
                "(built in %.1f s)\n",
                taille.Noeuds, taille.Liens, lignes.size(), projet.size(), construction);
    if (interaction->Boites != 0) {
      std::fprintf(stderr, "the installation was built with %d boxes\n", interaction->Boites);
      return 1;
    }

    // The same statements for isql-fb, after the same emptying of the tables.
    std::string script = "SET NAMES NONE;\n";
    for (const TTableProjet& table : TablesProjet)
      script += std::string("DELETE FROM ") + table.Table + ";\n";
    for (const std::string& ligne : lignes) script += ligne + "\n";
    script += "COMMIT;\n";
    Ecrire(dossier / "max.sql", script);

    auto viderConfiguration = [&] {
      ChargerFichierProjet(&session, vide, false, "1.04");
      fenetre.ReconstruireDepuisBase();
      Afficher(fenetre);
    };
    interaction->AOuvrir = QString::fromStdString((dossier / "max.brn").string());
    TMesures m;
    for (int essai = 0; essai < essais; ++essai) {
      viderConfiguration();
      Garder(m.Chargement, Chronometrer([&] {
               if (!ChargerFichierProjet(&session, maximale, false, "1.04"))
                 throw std::runtime_error("the open failed");
             }));
      Garder(m.Reconstruction, Chronometrer([&] {
               fenetre.ReconstruireDepuisBase();
               Afficher(fenetre);
             }));
      Garder(m.Sauvegarde, Chronometrer([&] {
               SauverFichierProjet(&session, AnsiDepuisChemin(dossier / "sortie.brn"));
             }));
      // From the start menu's empty configuration, then over the maximal one.
      TEssai& essaiCourant = m.Essais.emplace_back();
      viderConfiguration();
      essaiCourant.Ouverture = Chronometrer([&] {
        fenetre.Ouvrir1->trigger();
        Afficher(fenetre);
      });
      Garder(m.Ouverture, essaiCourant.Ouverture);
      essaiCourant.Reouverture = Chronometrer([&] {
        fenetre.Ouvrir1->trigger();
        Afficher(fenetre);
      });
      Garder(m.Reouverture, essaiCourant.Reouverture);
      // A click on the first, middle and last node of each kind.
      for (const auto& [type, noeuds] : NoeudsParType(fenetre.TreeMateriel)) {
        double pire = 0;
        for (QTreeWidgetItem* noeud :
             {noeuds.front(), noeuds[noeuds.size() / 2], noeuds.back()}) {
          fenetre.TreeMateriel->scrollToItem(noeud);
          Afficher(fenetre);
          pire = std::max(pire, Chronometrer([&] { Cliquer(fenetre, noeud); }));
        }
        auto& meilleur = m.Clics.try_emplace(type, 1e9).first->second;
        meilleur = std::min(meilleur, pire);
      }

      const fs::path copie = dossier / "isql.fdb";
      fs::copy_file(fraiche, copie, fs::copy_options::overwrite_existing);
      const std::string commande = "isql-fb -q -user SYSDBA -password plumbview '" +
                                   copie.string() + "' -i '" + (dossier / "max.sql").string() +
                                   "' > '" + (dossier / "isql.log").string() + "' 2>&1";
      const auto debut = HorlogeBanc::now();
      if (std::system(commande.c_str()) != 0) {
        std::fprintf(stderr, "isql-fb failed:\n%s\n",
                     LireFichier(dossier / "isql.log").value_or("").c_str());
        return 1;
      }
      essaiCourant.Isql = Secondes(debut);
      Garder(m.Isql, essaiCourant.Isql);
    }
    if (!LireFichier(dossier / "isql.log").value_or("").empty())
      std::fprintf(stderr, "isql-fb said:\n%s\n", LireFichier(dossier / "isql.log")->c_str());

    std::printf("best of %d runs\n", essais);
#ifndef NDEBUG
    std::printf("(built without optimisation: build with -DCMAKE_BUILD_TYPE=Release to compare)\n");
#endif
    auto ligne = [&](const char* nom, double s, double but) {
      const double rapport = s / m.Isql;
      std::printf("%-44s %8.3f s  %5.2f x isql-fb", nom, s, rapport);
      if (but > 0) {
        std::printf("  (goal %.1f at most: %s)", but, rapport <= but ? "met" : "MISSED");
        if (rapport > but) code = 2;
      }
      std::printf("\n");
    };
    ligne("load (ChargerFichierProjet)", m.Chargement, 0.4);
    ligne("rebuild (ReconstruireDepuisBase)", m.Reconstruction, 0);
    ligne("whole open, File > Open to window drawn", m.Ouverture, 0);
    ligne("the same over the maximal installation", m.Reouverture, 0);
    ligne("save (SauverFichierProjet)", m.Sauvegarde, 0.2);
    std::printf("%-44s %8.3f s\n", "isql-fb, same statements", m.Isql);
    // Each run's opens against its own isql-fb; a goal holds when it holds in every run.
    double pireOuverture = 0, pireReouverture = 0;
    for (std::size_t i = 0; i < m.Essais.size(); ++i) {
      const TEssai& e = m.Essais[i];
      std::printf("run %zu: whole open %.3f s %.2f x, over the maximal %.3f s %.2f x, "
                  "isql-fb %.3f s\n",
                  i + 1, e.Ouverture, e.Ouverture / e.Isql, e.Reouverture, e.Reouverture / e.Isql,
                  e.Isql);
      pireOuverture = std::max(pireOuverture, e.Ouverture / e.Isql);
      pireReouverture = std::max(pireReouverture, e.Reouverture / e.Isql);
    }
    auto butParEssai = [&](const char* nom, double pire, double but) {
      std::printf("%-44s worst run %.2f x isql-fb  (goal %.2f at most in every run: %s)\n", nom,
                  pire, but, pire <= but ? "met" : "MISSED");
      if (pire > but) code = 2;
    };
    butParEssai("whole open", pireOuverture, ButOuverture);
    butParEssai("whole open over the maximal installation", pireReouverture, ButReouverture);
    TTypeNoeud lent = tnCMSI;
    for (const auto& [type, s] : m.Clics) {
      std::printf("click on a %-33s %8.1f ms\n", NomType(type), s * 1000);
      if (s > m.Clics[lent]) lent = type;
    }
    const double clic = m.Clics[lent] * 1000;
    std::printf("slowest click: %s, %.1f ms (goal 50 ms at most: %s)\n", NomType(lent), clic,
                clic <= 50 ? "met" : "MISSED");
    if (clic > 50) code = 2;
    if (interaction->Boites != 0) {
      std::printf("%d boxes were shown: the maximal installation must open without one\n",
                  interaction->Boites);
      code = 1;
    }
  }
  return code;
}
