// The network sections of a CMSI's image, the panel-to-panel rows they record, and an ECS's
// network file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "database/FireBEmbed.h"
#include "database/Liens.h"
#include "model/LiensScenario.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/commun/DossierDeGroupe.h"
#include "tests/commun/DroitsOrdinaires.h"
#include "tests/commun/NomDeCas.h"
#include "tests/transfer/compilateur/AvecCompilation.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

class Reseau : public TestCompilation {
 protected:
  // The number bytes of the panel records, in their order.
  std::vector<int> NumerosDesPanneaux() const {
    std::vector<int> numeros;
    for (int k = 0; k < LireOctet(Entree(18) + 4); ++k)
      numeros.push_back(LireOctet(Entree(19) + 5 * k + 1));
    return numeros;
  }
  // The link flags of the first panel record.
  int Drapeaux() const { return LireOctet(Entree(19) + 4); }

  std::vector<std::string> LignesReseauECS(int numero) const {
    const std::string texte =
        LireFichier(Dossier() / ("CompilECSn" + std::to_string(numero) + ".net")).value_or("");
    std::vector<std::string> lignes;
    for (std::size_t debut = 0, fin; (fin = texte.find("\r\n", debut)) != std::string::npos;
         debut = fin + 2)
      lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
  }

  static void Lien(const TAdresse* maitre, const TAdresse* esclave, int proprietes) {
    InsererLien(BaseConfig, maitre->Identifiant, esclave->Identifiant, proprietes);
  }
};

TEST_F(Reseau, LesAutresCentralesDansLOrdreDeLaTable) {
  for (int numero : {1, 2, 4}) AjouterCMSI(numero);
  AjouterECS(1);
  AjouterECS(2);

  ASSERT_TRUE(Compiler(CMSI(2)).ImageUtilisable());
  EXPECT_EQ(NumerosDesPanneaux(), (std::vector<int>{36, 1, 2, 33}));
  const std::vector<TAdresse*> ordre{CMSI(4), ECS(1), ECS(2), CMSI(1)};
  for (std::size_t k = 0; k < ordre.size(); ++k) {
    const int enreg = Entree(19) + 5 * static_cast<int>(k);
    EXPECT_EQ(LireOctet(enreg), ordre[k]->LireModbus());
    EXPECT_EQ(LireOctet(enreg + 2), ordre[k]->Type == tnCMSI ? 3 : 2);
    EXPECT_EQ(LireOctet(enreg + 3), ordre[k]->Type == tnCMSI ? 1 : 3);
  }

  // An ECS lists the ECS above it, every CMSI, then the ECS below it.
  ASSERT_TRUE(Compiler(ECS(1)).SansMessage());
  const std::vector<std::string> lignes = LignesReseauECS(1);
  ASSERT_EQ(lignes.size(), 10u + 5 * 4);
  EXPECT_EQ(lignes[4], "4");
  std::vector<std::string> numeros;
  for (std::size_t k = 0; k < 4; ++k) numeros.push_back(lignes[10 + 5 * k + 1]);
  EXPECT_EQ(numeros, (std::vector<std::string>{"2", "33", "34", "36"}));
}

TEST_F(Reseau, FichierDUnECSSeulAvecUneCMSI) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  Lien(ecs, cmsi, 12);
  ASSERT_EQ(EcrireFichierTexte(Dossier() / "CompilECSn1.net", "ancien\n"), 0);
  BaseConfig->ConfigSauvee = true;
  const int lignesMatricage = LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage;");

  const TResultatCompil resultat = Compiler(ecs);

  EXPECT_TRUE(resultat.SansMessage());
  EXPECT_EQ(Suivi.Journal, QStringList{TexteMulti(224)});
  EXPECT_EQ(LireFichier(Dossier() / "CompilECSn1.net"),
            "1\r\n1\r\n2\r\n3\r\n1\r\n5\r\n0\r\n0\r\n0\r\n10\r\n"
            "2\r\n33\r\n3\r\n1\r\n12\r\n");
  // An ECS gets no image and changes nothing in the database.
  EXPECT_TRUE(Image().empty());
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(Proprietes(ecs, cmsi), 12);
  EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage;"), lignesMatricage);
  EXPECT_TRUE(FichiersTemporaires().empty());
}

// In a program folder shared by a group, the image and the ECS's network file another member's
// compile left (writable by their owner alone) are replaced by this member's compile, and left
// writable by the group in their turn.
TEST_F(Reseau, UneCompilationRemplaceLesFichiersDUnAutreMembreDuGroupe) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  const TDossierDeGroupe groupe(Dossier());
  for (const char* fichier : {"Config.hex", "CompilECSn1.net"})
    groupe.LaisserParLAutre(Dossier() / fichier, "compilation de l'autre");
  TResultatCompil image, reseau;
  {
    const TDroitsOrdinaires ordinaire;
    image = Compiler(cmsi);
    reseau = Compiler(ecs);
  }
  EXPECT_TRUE(image.ImageUtilisable()) << (image.Messages.empty() ? "" : image.Messages[0]);
  EXPECT_TRUE(reseau.SansMessage()) << (reseau.Messages.empty() ? "" : reseau.Messages[0]);
  EXPECT_EQ(LignesReseauECS(1).size(), 15u);
  for (const char* fichier : {"Config.hex", "CompilECSn1.net"})
    EXPECT_EQ(TDossierDeGroupe::Acces(Dossier() / fichier),
              std::to_string(TDossierDeGroupe::Groupe) + " 0664")
        << fichier;
}

struct TCasLienECS {
  std::string Nom;
  int Zones;
  int Avant;  // PROPERTIES of the row (CMSI, ECS) before the compile, -1 without row
  int Octet;  // the flags of the ECS's record
  int Apres;  // the row after the compile
};

class LienECS : public Reseau, public ::testing::WithParamInterface<TCasLienECS> {};

TEST_P(LienECS, OctetDeLImageEtLigneDeLaBase) {
  const TCasLienECS& cas = GetParam();
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  for (int i = 0; i < cas.Zones; ++i) AjouterZone(ecs);
  if (cas.Avant >= 0) Lien(cmsi, ecs, cas.Avant);
  BaseConfig->ConfigSauvee = true;

  ASSERT_TRUE(Compiler(cmsi).SansMessage());

  EXPECT_EQ(Drapeaux(), cas.Octet);
  EXPECT_EQ(Proprietes(cmsi, ecs), cas.Apres);
  // A compile that records a row counts as a change of the configuration.
  EXPECT_EQ(BaseConfig->ConfigSauvee, cas.Avant < 0 && cas.Apres < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LienECS,
    ::testing::Values(TCasLienECS{"UneZoneSansLigne", 1, -1, 0x01, 0x01},
                      TCasLienECS{"DeuxZonesSansLigne", 2, -1, 0x11, 0x11},
                      TCasLienECS{"SansZoneLigne7", 0, 7, 0x01, 0x01},
                      TCasLienECS{"UneZoneLigne7", 1, 7, 0x11, 0x11},
                      TCasLienECS{"SansZoneNiLigne", 0, -1, 0, -1},
                      TCasLienECS{"ArretSonoreGarde", 0, 0x1E, 0x18, 0x18},
                      // The zones add their bits to those the row holds.
                      TCasLienECS{"UneZoneArretSonoreGarde", 1, 0x08, 0x19, 0x19},
                      TCasLienECS{"DeuxZonesLigne1E", 2, 0x1E, 0x19, 0x19}),
    [](const auto& info) { return NomDeCas(info.param.Nom); });

struct TCasLienCMSI {
  std::string Nom;
  int Source;   // CMSI of the source rack, 0 without mirror rack
  int Miroir;   // CMSI of its mirror
  int Compilee;
  int Avant;    // PROPERTIES of the row (compiled CMSI, other CMSI), -1 without row
  int Octet;
};

class LienCMSI : public Reseau, public ::testing::WithParamInterface<TCasLienCMSI> {};

TEST_P(LienCMSI, OctetDeLImageEtLigneDeLaBase) {
  const TCasLienCMSI& cas = GetParam();
  for (int numero : {1, 2}) AjouterRack(AjouterCMSI(numero));
  if (cas.Source) Rack(CMSI(cas.Miroir), 2)->Lier(Rack(CMSI(cas.Source), 2), true);
  TCMSI* compilee = CMSI(cas.Compilee);
  TCMSI* autre = CMSI(3 - cas.Compilee);
  if (cas.Avant >= 0) Lien(compilee, autre, cas.Avant);

  ASSERT_TRUE(Compiler(compilee).ImageUtilisable());

  EXPECT_EQ(Drapeaux(), cas.Octet);
  EXPECT_EQ(Proprietes(compilee, autre), cas.Avant < 0 ? -1 : cas.Octet);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LienCMSI,
    ::testing::Values(TCasLienCMSI{"SansLigne", 0, 0, 1, -1, 0},
                      TCasLienCMSI{"LigneGardee", 0, 0, 1, 8, 8},
                      TCasLienCMSI{"MiroirSansLigne", 1, 2, 1, -1, 0},
                      TCasLienCMSI{"MiroirDansLaCentraleAuDessus", 1, 2, 1, 0, 3},
                      TCasLienCMSI{"SourceDansLaCentraleAuDessous", 1, 2, 2, 0, 3},
                      TCasLienCMSI{"MiroirDansLaCentraleAuDessous", 2, 1, 2, 0, 1},
                      TCasLienCMSI{"SourceDansLaCentraleAuDessus", 2, 1, 1, 8, 11}),
    [](const auto& info) { return NomDeCas(info.param.Nom); });

TEST_F(Reseau, UnNoeudDistantTenuDansLesDeuxListes) {
  TCMSI* cmsi = AjouterCMSI(1);
  TCMSI* autre = AjouterCMSI(2);
  TAdresse* miroir = AjouterFonction(Rack(cmsi, 1));
  TAdresse* source = AjouterFonction(Rack(autre, 1));
  FixerFacette(miroir, 3);
  FixerFacette(source, 3);
  LierMiroir(miroir, source);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(243), 1);
  const int scenario = Entree(16);
  EXPECT_EQ(Extrait(Entree(17), Entree(18) - Entree(17)),
            Joindre({Mot(34), Mot(source->LireModbus()), Long(scenario), Long(scenario)}));
  // The holder's entry is all the scenario section holds: the mirror's own tables are empty.
  EXPECT_EQ(Extrait(scenario, static_cast<int>(Image().size()) - scenario),
            Joindre({Mot(1), Mot(0)}));
  EXPECT_EQ(Proprietes(cmsi, autre), 1);
  EXPECT_EQ(Drapeaux(), 1);
}

// A remote node held by two items: one 12-byte entry for each, as many as block 1 counts and the
// directory reserves, each pointing at its own 4-byte entry.
TEST_F(Reseau, UnNoeudDistantTenuParDeuxItems) {
  TCMSI* cmsi = AjouterCMSI(1);
  TCMSI* autre = AjouterCMSI(2);
  Remplir(Rack(cmsi, 1), "FF");
  TAdresse* source = AjouterFonction(Rack(autre, 1));
  for (int emplacement : {1, 2}) LierMiroir(Item(Rack(cmsi, 1), emplacement), source);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(243), 2);
  EXPECT_EQ(TailleEnreg(17), 12);
  const int scenario = Entree(16);
  EXPECT_EQ(Extrait(Entree(17), Entree(18) - Entree(17)),
            Joindre({Mot(34), Mot(source->LireModbus()), Long(scenario), Long(scenario),
                     Mot(34), Mot(source->LireModbus()), Long(scenario + 4), Long(scenario + 4)}));
  EXPECT_EQ(Extrait(scenario, 8), Joindre({Mot(1), Mot(0), Mot(2), Mot(0)}));
  EXPECT_EQ(Proprietes(cmsi, autre), 1);
}

// The entries go node by node in the order of their panels' addresses, each node's holders in
// compile order; the 4-byte entries follow them.
TEST_F(Reseau, LesEntreesDistantesParNoeudPuisParDetenteur) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterCMSI(2);
  AjouterCMSI(3);
  FixerAdresseEsclave(CMSI(3), 9);
  FixerAdresseEsclave(CMSI(2), 20);
  Remplir(Rack(cmsi, 1), "FF");
  Remplir(AjouterRack(cmsi), "F");
  TAdresse* g = AjouterFonction(Rack(CMSI(2), 1));
  TAdresse* h = AjouterFonction(Rack(CMSI(3), 1));
  // Holders in compile order: rack 1 slots 1 and 2 hold g, rack 2 slot 1 holds h.
  LierMiroir(Item(Rack(cmsi, 2), 1), h);
  LierMiroir(Item(Rack(cmsi, 1), 2), g);
  LierMiroir(Item(Rack(cmsi, 1), 1), g);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(243), 3);
  const int s = Entree(16);
  const auto entree = [](int panneau, const TAdresse* noeud, int offset) {
    return Joindre({Mot(panneau), Mot(noeud->LireModbus()), Long(offset), Long(offset)});
  };
  EXPECT_EQ(Extrait(Entree(17), Entree(18) - Entree(17)),
            Joindre({entree(35, h, s), entree(34, g, s + 4), entree(34, g, s + 8)}));
  EXPECT_EQ(Extrait(s, static_cast<int>(Image().size()) - s),
            Joindre({Mot(3), Mot(0), Mot(1), Mot(0), Mot(2), Mot(0)}));
}

// Compiled from the source's panel: one holder, the source, of both its mirrors, two entries.
TEST_F(Reseau, UnDetenteurDeDeuxNoeudsDistants) {
  TCMSI* cmsi = AjouterCMSI(1);
  TCMSI* autre = AjouterCMSI(2);
  TAdresse* source = AjouterFonction(Rack(cmsi, 1));
  Remplir(Rack(autre, 1), "FF");
  for (int emplacement : {1, 2}) LierMiroir(Item(Rack(autre, 1), emplacement), source);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(243), 2);
  const int s = Entree(16);
  EXPECT_EQ(Extrait(Entree(17), Entree(18) - Entree(17)),
            Joindre({Mot(34), Mot(Item(Rack(autre, 1), 1)->LireModbus()), Long(s), Long(s),
                     Mot(34), Mot(Item(Rack(autre, 1), 2)->LireModbus()), Long(s + 4),
                     Long(s + 4)}));
  EXPECT_EQ(Extrait(s, 8), Joindre({Mot(1), Mot(0), Mot(1), Mot(0)}));
}

TEST_F(Reseau, LesNoeudsDistantsRangesParAdresseDeLeurCentrale) {
  TCMSI* cmsi = AjouterCMSI(1);
  AjouterCMSI(2);
  AjouterCMSI(3);
  // CMSI 3 answers before CMSI 2 on the network.
  FixerAdresseEsclave(CMSI(3), 9);
  FixerAdresseEsclave(CMSI(2), 20);
  Remplir(Rack(cmsi, 1), "FFF");
  Remplir(Rack(CMSI(2), 1), "FF");
  Remplir(Rack(CMSI(3), 1), "F");
  TAdresse* g1 = Item(Rack(CMSI(2), 1), 1);
  TAdresse* g2 = Item(Rack(CMSI(2), 1), 2);
  TAdresse* h = Item(Rack(CMSI(3), 1), 1);
  LierMiroir(Item(Rack(cmsi, 1), 1), g2);
  LierMiroir(Item(Rack(cmsi, 1), 2), g1);
  LierMiroir(Item(Rack(cmsi, 1), 3), h);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(243), 3);
  std::vector<std::pair<int, int>> noeuds;
  for (int k = 0; k < 3; ++k) noeuds.emplace_back(LireMot(Entree(17) + 12 * k),
                                                  LireMot(Entree(17) + 12 * k + 2));
  EXPECT_EQ(noeuds, (std::vector<std::pair<int, int>>{
                        {35, h->LireModbus()}, {34, g1->LireModbus()}, {34, g2->LireModbus()}}));
  ASSERT_LT(g1->LireModbus(), g2->LireModbus());
}

}  // namespace
