// The binary file writer: byte order, text fields, the code page of the panel's display, reads
// and failures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Fichiers.h"
#include "tests/commun/DossierDeGroupe.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/Environnement.h"
#include "transfer/fichier/TFichier.h"

namespace {

using Octets = std::vector<std::uint8_t>;

class Fichier : public TestDossier {
 protected:
  std::filesystem::path Chemin(const char* nom) const { return Dossier() / nom; }
  // The bytes on disk, once the file is closed.
  std::vector<std::uint8_t> Contenu(TFichier& fichier) const {
    EXPECT_TRUE(fichier.Fermer());
    const std::string texte = LireFichier(fichier.LireChemin()).value_or("");
    return {texte.begin(), texte.end()};
  }
};



TEST_F(Fichier, ValeursPoidsFortDAbordEtCompteur) {
  TFichier fichier(Chemin("valeurs"));
  EXPECT_EQ(fichier.EcrireOctet(0xAB), 1);
  EXPECT_EQ(fichier.EcrireMot(0x1234), 2);
  EXPECT_EQ(fichier.EcrireLong(0xDEADBEEF), 4);
  EXPECT_EQ(fichier.LireCompteur(), 3);  // a 32-bit value is not counted
  EXPECT_EQ(fichier.Remplir(0x55, 3), 3);
  const std::uint8_t bloc[2] = {1, 2};
  EXPECT_EQ(fichier.EcrireBloc(bloc, 2), 2);
  EXPECT_EQ(fichier.LireCompteur(), 8);
  EXPECT_EQ(Contenu(fichier), (Octets{0xAB, 0x12, 0x34, 0xDE, 0xAD, 0xBE, 0xEF, 0x55, 0x55, 0x55,
                                     1, 2}));
}

TEST_F(Fichier, ChampsDeTexteSelonLaLargeur) {
  struct Cas {
    std::string Texte;
    int Largeur;
    Octets Attendu;
    int Retour;
  };
  const std::string long45(45, 'x');
  const std::string long39(39, 'y');
  const std::vector<Cas> cas = {
      {"abc", 0, {'a', 'b', 'c', 0}, 4},
      {"abc", 4, {'a', 'b', 'c', 0}, 4},
      {"abc", 6, {'a', 'b', 'c', 0, 0, 0}, 6},
      {"abc", 2, {'a', 'b'}, 2},
      {"", 0, {0}, 1},
      {long39, 0, [&] { Octets o(long39.begin(), long39.end()); o.push_back(0); return o; }(), 40},
      {long45, 0, Octets(40, 'x'), 40},
      {"ab", 44, [] { Octets o{'a', 'b'}; o.resize(44, 0); return o; }(), 40},
  };
  for (const Cas& c : cas) {
    TFichier fichier(Chemin("texte"));
    EXPECT_EQ(fichier.EcrireTexte(c.Texte, c.Largeur), c.Retour) << c.Texte << " " << c.Largeur;
    EXPECT_EQ(fichier.LireCompteur(), static_cast<int>(c.Attendu.size()));
    EXPECT_EQ(Contenu(fichier), c.Attendu) << c.Texte << " " << c.Largeur;
    // The size announced for a field of width 0 is the size written.
    if (c.Largeur == 0) {
      EXPECT_EQ(TFichier::TailleChamp(c.Texte), c.Retour) << c.Texte;
    }
  }
}

TEST_F(Fichier, PageDeCodeDeLAfficheur) {
  struct Cas {
    std::string Texte;
    std::uint8_t Attendu;
  };
  for (const Cas& c : std::vector<Cas>{{"é", 0x82}, {"â", 0x83}, {"ù", 0x97}, {"ƒ", 0x9F},
                                       {"Ç", 0x80}, {"ÿ", 0x98}, {"€", 0x20}, {"°", 0x20},
                                       {"Ÿ", 0x20}, {"z", 'z'}}) {
    const std::string converti = TFichier::ConvertirTexte(c.Texte);
    ASSERT_EQ(converti.size(), 1u) << c.Texte;
    EXPECT_EQ(static_cast<std::uint8_t>(converti[0]), c.Attendu) << c.Texte;
  }
}

TEST_F(Fichier, LectureAuDelaDeLaFinCompleteParDesZeros) {
  TFichier fichier(Chemin("lecture"));
  fichier.EcrireMot(0x0102);
  fichier.EcrireOctet(3);
  EXPECT_EQ(fichier.LireTaille(), 3);  // what is pending is on disk before the size is read
  std::uint8_t tampon[6] = {9, 9, 9, 9, 9, 9};
  ASSERT_TRUE(fichier.Lire(tampon, 1, 5));
  EXPECT_EQ(Octets(tampon, tampon + 6), (Octets{2, 3, 0, 0, 0, 9}));
  ASSERT_TRUE(fichier.Lire(tampon, 10, 2));
  EXPECT_EQ(Octets(tampon, tampon + 2), (Octets{0, 0}));
  fichier.EcrireOctet(4);  // a write after a read appends
  EXPECT_EQ(Contenu(fichier), (Octets{1, 2, 3, 4}));
}

TEST_F(Fichier, AjouterUnAutreFichier) {
  {
    TFichier section(Chemin("section"));
    section.EcrireMot(0xCAFE);
  }
  TFichier image(Chemin("image"));
  image.EcrireOctet(1);
  EXPECT_TRUE(image.AjouterFichier(Chemin("section")));
  EXPECT_FALSE(image.AjouterFichier(Chemin("absent")));
  EXPECT_FALSE(image.Echec());
  EXPECT_EQ(image.LireCompteur(), 1);
  EXPECT_EQ(Contenu(image), (Octets{1, 0xCA, 0xFE}));
}

// A file that cannot be created is never taken for a short one: every write says 0 and the
// failure is kept for whoever builds the file.
TEST_F(Fichier, UnFichierImpossibleACreerSignaleSonEchec) {
  TFichier fichier(Chemin("absent") / "section");
  EXPECT_TRUE(fichier.Echec());
  EXPECT_EQ(fichier.EcrireOctet(1), 0);
  EXPECT_EQ(fichier.EcrireMot(1), 0);
  EXPECT_EQ(fichier.EcrireLong(1), 0);
  EXPECT_EQ(fichier.EcrireTexte("abc", 0), 0);
  EXPECT_EQ(fichier.Remplir(0, 4), 0);
  EXPECT_EQ(fichier.LireCompteur(), 0);
  EXPECT_EQ(fichier.LireTaille(), -1);
  std::uint8_t tampon[2];
  EXPECT_FALSE(fichier.Lire(tampon, 0, 2));
  EXPECT_FALSE(fichier.Fermer());
}

TEST_F(Fichier, LeConstructeurVideUnFichierExistant) {
  std::ofstream(Chemin("ancien"), std::ios::binary) << "ancien contenu";
  TFichier fichier(Chemin("ancien"));
  EXPECT_EQ(fichier.LireTaille(), 0);
}

// The image and the read-back are the program's own files in its folder: one another member of
// a group sharing the folder left (writable by its owner alone) is replaced, and the new one may
// be replaced by every member in turn.
TEST_F(Fichier, UneImageLaisseeParUnAutreMembreDuGroupeEstRemplacee) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  const auto partage = Dossier() / "partage";
  const TDossierDeGroupe groupe(partage);
  groupe.LaisserParLAutre(partage / "Config.hex", "image d'un autre");
  Octets octets;
  bool echec = true;
  {
    const TDroitsOrdinaires ordinaire;
    TFichier image(partage / "Config.hex");
    image.EcrireMot(0x1234);
    echec = image.Echec();
    octets = Contenu(image);
  }
  EXPECT_FALSE(echec);
  EXPECT_EQ(octets, (Octets{0x12, 0x34}));
  EXPECT_EQ(TDossierDeGroupe::Acces(partage / "Config.hex"),
            std::to_string(TDossierDeGroupe::Groupe) + " 0664");
}

// A link planted under the image's name (a folder others may write in) is replaced by the image,
// never written through.
TEST_F(Fichier, UnLienSousLeNomDeLImageNEstPasSuivi) {
  std::ofstream(Chemin("dehors"), std::ios::binary) << "intact";
  std::filesystem::create_symlink(Chemin("dehors"), Chemin("Config.hex"));
  TFichier image(Chemin("Config.hex"));
  image.EcrireOctet(7);
  EXPECT_EQ(Contenu(image), Octets{7});
  EXPECT_FALSE(std::filesystem::is_symlink(Chemin("Config.hex")));
  EXPECT_EQ(LireFichier(Chemin("dehors")), "intact");
}

}  // namespace
