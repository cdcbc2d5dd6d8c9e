// A finished file takes the place of its target in one rename, under names of one scheme: a put in
// place that fails leaves nothing behind, and what processes stopped in the middle left is
// removed, but only theirs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Fichiers.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "platform/Reglages.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/Processus.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Noms(const fs::path& dossier) {
  std::set<std::string> noms;
  for (const auto& entree : fs::directory_iterator(dossier))
    noms.insert(entree.path().filename().string());
  return noms;
}

// Every way of putting a file in place whose last rename fails (a folder stands under the
// target's name) leaves the folder as it was: the file in the making is removed, the error told.
TEST_F(TestDossier, UneMiseEnPlaceManqueeNeLaisseRien) {
  const fs::path cible = Dossier() / "cible";
  struct TCas {
    const char* Nom;
    std::function<int()> Ecrire;
  };
  const std::vector<TCas> cas = {
      {"mise en place",
       [&] {
         const fs::path provisoire = NomProvisoire(cible, "essai");
         EXPECT_EQ(EcrireNouveauFichier(provisoire, "octets", false), 0);
         return MettreEnPlace(provisoire, cible);
       }},
      {"fichier de l'utilisateur", [&] { return EcrireFichier(cible, "octets"); }},
      {"fichier du programme", [&] { return EcrireFichier(cible, "octets", TLien::Remplacer); }},
      {"reglages",
       [&] {
         FixerFichierReglages(QString::fromStdString(cible.string()));
         const bool refuse = EcrireReglages({{QStringLiteral("LastFile"), 1}}).has_value();
         FixerFichierReglages(QString::fromStdString((Dossier() / "reglages.ini").string()));
         return refuse ? EISDIR : 0;
       }},
  };
  fs::create_directories(cible / "occupe");
  const std::set<std::string> avant = Noms(Dossier());
  for (const TCas& c : cas) {
    EXPECT_NE(c.Ecrire(), 0) << c.Nom;
    EXPECT_EQ(Noms(Dossier()), avant) << c.Nom;
  }
  EXPECT_TRUE(fs::exists(cible / "occupe"));
}

// What processes of this machine left while writing a file, once they have ended, is removed
// beside it; nothing else is: a running process's (this one's, another account's), another
// machine's (its process may run there), another word's or another file's, a name the program
// does not give, a folder.
TEST_F(TestDossier, SeulsLesRestesDesProcessusTerminesSontSupprimes) {
  const fs::path cible = Dossier() / "plan.brn";
  // A real leftover: a process stopped while it wrote the file.
  const fs::path reste = ResteDUnArret(Dossier(), [&] {
    EcrireNouveauFichier(NomProvisoire(cible, "ecriture"), "moitie d'un plan", false);
  });
  // Named after the file, the word, this machine and the process that made it.
  const std::string nom = reste.filename().string();
  const std::string debut = NomEnCours(cible, "ecriture", 0).filename().string();
  ASSERT_TRUE(nom.starts_with(debut.substr(0, debut.size() - 3))) << nom;
  const pid_t tue = std::stoi(nom.substr(debut.size() - 3));
  const TProcessusVivant vivant;
  std::optional<TProcessusVivant> autreCompte;
  if (geteuid() == 0) autreCompte.emplace(12345);
  const std::vector<fs::path> restent = {
      NomEnCours(cible, "ecriture", getpid(), 3),
      NomEnCours(cible, "ecriture", vivant.Numero()),
      NomEnCours(cible, "ecriture", tue, 0, "autre-machine"),
      NomEnCours(cible, "sauvegarde", tue),
      NomEnCours(Dossier() / "autre.brn", "ecriture", tue),
      Dossier() / "plan.brn.ecriture-notes.txt",
      NomEnCours(cible, "ecriture", tue).string() + ".txt",
      NomEnCours(cible, "ecriture", tue, 1).string() + "-2",
      NomEnCours(cible, "ecriture", 0),
  };
  for (const fs::path& nom : restent) std::ofstream(nom) << "a garder";
  const fs::path dossierHomonyme = NomEnCours(cible, "ecriture", tue, 7);
  fs::create_directory(dossierHomonyme);
  std::vector<fs::path> gardes = restent;
  gardes.push_back(dossierHomonyme);
  if (autreCompte) {
    gardes.push_back(NomEnCours(cible, "ecriture", autreCompte->Numero()));
    std::ofstream(gardes.back()) << "a garder";
  }
  // Removed too: another leftover of the same process, and a link under such a name (never
  // followed).
  const fs::path lien = NomEnCours(cible, "ecriture", tue, 2);
  fs::create_symlink(Dossier() / "plan.brn.ecriture-notes.txt", lien);

  {
    const TDroitsOrdinaires ordinaire;
    SupprimerRestes(cible, "ecriture");
  }

  EXPECT_FALSE(fs::exists(reste));
  EXPECT_FALSE(fs::exists(fs::symlink_status(lien)));
  for (const fs::path& nom : gardes) EXPECT_TRUE(fs::exists(nom)) << nom;
  EXPECT_EQ(Noms(Dossier()).size(), gardes.size());
}

}  // namespace
