// What the compile writes itself into a CMSI's image: panel block 1 of a furnished panel and its
// logo, panel block 2's versions, the ECS and zone-slot records, the repeater records and the
// multi-link channel records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/TInfoBase.h"
#include "model/LiensScenario.h"
#include "tests/commun/NomDeCas.h"
#include "tests/transfer/compilateur/AvecCompilation.h"
#include "transfer/BlocsCentrale.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

class TablesImage : public TestCompilation {};

std::string Nombres(int premier, int dernier) {
  std::string texte;
  for (int n = premier; n <= dernier; ++n) texte += std::to_string(n) + "-";
  return texte;
}

Octets Suite(int premier, int dernier) {
  Octets octets;
  for (int n = premier; n <= dernier; ++n) octets.push_back(static_cast<std::uint8_t>(n));
  return octets;
}

struct TCasLogo {
  std::string Nom;
  int Option;
  std::string Texte;
  Octets Logo;
  bool Constat;  // the stored text cannot be read: reported, the logo sent blank
};

class Logo : public TablesImage, public ::testing::WithParamInterface<TCasLogo> {};

TEST_P(Logo, ModeEtOctetsDuBloc1) {
  const TCasLogo& cas = GetParam();
  TCMSI* cmsi = AjouterCMSI(1);
  Sql("UPDATE cmsi SET OptionLogo = " + std::to_string(cas.Option) + ", ImageLogo = '" +
      cas.Texte + "' WHERE IdCMSI = " + std::to_string(cmsi->Identifiant) + ";");

  const TResultatCompil resultat = Compiler(cmsi);

  ASSERT_TRUE(resultat.ImageUtilisable());
  EXPECT_EQ(resultat.SansMessage(), !cas.Constat);
  EXPECT_EQ(LireOctet(182), cas.Option);
  EXPECT_EQ(Extrait(183, 48), cas.Logo);
  EXPECT_EQ(LireMot(231), 0);  // the field after the logo stays in its place
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Logo,
    ::testing::Values(
        TCasLogo{"SansLogo", 0, "", Zeros(48), false},
        TCasLogo{"LogoDeLaCentrale", 1, Nombres(1, 48), Zeros(48), false},
        TCasLogo{"LogoImporte", 2, Nombres(1, 48), Suite(1, 48), false},
        TCasLogo{"OctetsHauts", 2, Nombres(208, 255), Suite(208, 255), false},
        TCasLogo{"TexteApresLeDernierTiretIgnore", 2, Nombres(1, 48) + "99", Suite(1, 48), false},
        TCasLogo{"MorceauNonDecimal", 2, "1-x-" + Nombres(3, 48), Zeros(48), true},
        TCasLogo{"TropPeuDeNombres", 2, Nombres(1, 47), Zeros(48), true},
        TCasLogo{"TropDeNombres", 2, Nombres(1, 49), Zeros(48), true},
        TCasLogo{"NombreAuDelaDUnOctet", 2, "256-" + Nombres(2, 48), Zeros(48), true}),
    [](const auto& info) { return NomDeCas(info.param.Nom); });

// Every field of block 1 from a panel that has something to count in each.
TEST_F(TablesImage, Bloc1DUneCentraleGarnieChampParChamp) {
  TCMSI* cmsi = AjouterCMSI(1);
  TCMSI* autre = AjouterCMSI(2);
  Remplir(Rack(cmsi, 1), "FFFF");
  Remplir(AjouterRack(cmsi), "UUUUFFFFFUUUU");
  Remplir(AjouterRack(cmsi), "F");
  for (int bus : {1, 1, 4}) AjouterModule(cmsi, bus);
  FixerModeVoie(Voie(Module(cmsi, 1, 1), 1), 1);
  TECS* ecs = AjouterECS(1);
  AjouterZone(ecs, 1);
  AjouterZone(ecs, 3);
  AjouterNemro(cmsi);
  AjouterFonction(Rack(autre, 1));
  FixerAdresseEsclave(cmsi, 17);
  ASSERT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, false, true, false, true, "9876",
                                "7", 0, {}));
  Reconstruire();
  cmsi = CMSI(1);
  TRack* rack1 = Rack(cmsi, 1);
  TRack* rack2 = Rack(cmsi, 2);
  FixerFacette(Item(rack1, 1), 2);
  FixerFacette(Item(rack1, 2), 8);
  FixerFacette(Item(rack1, 3), 8);
  for (TAdresse* igh : {Item(rack2, 8), Item(rack2, 9), Item(Rack(cmsi, 3), 1)})
    FixerFacette(igh, 5);
  for (int emplacement : {5, 6, 7}) Voie(Module(cmsi, 1, 1), 1)->Lier(Item(rack2, emplacement));
  LierMiroir(Item(rack1, 4), Item(Rack(CMSI(2), 1), 1));
  Aleatoire = 0x7FFF;

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(Extrait(159, 86),
            Joindre({
                {1},        // one ECS
                Mot(13),    // 12 functions and UGAs, one multi-link channel
                {3},        // rows: two in rack 2, one in rack 3
                {0x0A},     // BlocETEhiver, MaskDgt; no network mode
                Champ("9876", 4), Champ("7", 4),
                Mot(2),     // UGAs
                Mot(2),     // two zones in three slots
                Mot(1), Mot(2), Mot(3),  // category B, AT, UGA-IGH
                {0}, Zeros(48),          // no logo
                Mot(10),    // functions of racks 1 to 30
                {1},        // one repeater
                {2, 0, 0, 1},            // modules on buses 1 to 4
                Long(0x7FFF), {17},
                Mot(1),     // one remote link
            }));
  // Rack 3's function has no table and no channel list: its offsets are 0.
  const int enreg = Entree(3) + 30 * 11;
  ASSERT_EQ(LireMot(enreg), 12);
  EXPECT_EQ(Extrait(enreg + 9, 12), Zeros(12));
}

// Without a source given, the word that tells one download from another is drawn: 0 to 32767.
TEST_F(TablesImage, MotAleatoireTire) {
  TCMSI* cmsi = AjouterCMSI(1);
  Aleatoire.reset();
  ASSERT_TRUE(Compiler(cmsi).SansMessage());
  EXPECT_EQ(LireMot(238), 0);
  EXPECT_LE(LireMot(240), 32767);
}

struct TCasVersions {
  std::string Nom;
  std::string VersionFichier;
  std::string VersionConfig;
  Octets Attendus;  // block 2 bytes 86 to 89
};

class VersionsDuBloc2 : public TestDossier, public ::testing::WithParamInterface<TCasVersions> {};

TEST_P(VersionsDuBloc2, OctetsDesVersions) {
  const TCasVersions& cas = GetParam();
  TInfoBase info;
  info.NomConfig = std::string(45, 'c');
  info.NomInstallateur = "Soci\xE9t\xE9";
  info.AnneeCreation = 2000;
  info.MoisCreation = 1;
  info.JourCreation = 2;
  info.AnneeModification = 2013;
  info.MoisModification = 12;
  info.JourModification = 31;
  info.VersionFichier = cas.VersionFichier;
  info.VersionConfig = cas.VersionConfig;
  Octets octets(96);
  {
    TFichier fichier(Dossier() / "bloc2");
    EcrireBloc2(info, fichier);
    ASSERT_EQ(fichier.LireTaille(), 96);
    ASSERT_TRUE(fichier.Lire(octets.data(), 0, 96));
  }
  EXPECT_EQ(octets, Joindre({Champ(std::string(40, 'c'), 40), Champ("Soci\x82t\x82", 40),
                             {0, 1, 2, 13, 12, 31}, cas.Attendus, Zeros(6)}));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VersionsDuBloc2,
    ::testing::Values(
        TCasVersions{"VersionDesDonnees", "1.04", "0", {1, 4, 0, 0}},
        TCasVersions{"ConfigurationAuDelaDe127", "1.04", "200", {1, 4, 0xFF, 0xC8}},
        TCasVersions{"ConfigurationNegative", "1.04", "-1", {1, 4, 0xFF, 0xFF}},
        TCasVersions{"OctetBasSeul", "12.345", "256", {12, 0x59, 0, 0}},
        TCasVersions{"SansPoint", "2", "127", {2, 0, 0, 0x7F}},
        TCasVersions{"TextesNonDecimaux", "v1.x", "abc", {0, 0, 0, 0}},
        TCasVersions{"DeuxPoints", "1.04.2", "", {1, 0, 0, 0}}),
    [](const auto& info) { return NomDeCas(info.param.Nom); });

TEST_F(TablesImage, EnregistrementsDesECSEtDesEmplacementsDeZone) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = AjouterFonction(Rack(cmsi, 1));
  TECS* ecs1 = AjouterECS(1);
  for (int numero : {1, 3, 5}) AjouterZone(ecs1, numero);
  TECS* ecs2 = AjouterECS(2);
  AjouterZone(ecs2);
  ASSERT_TRUE(EcrireNumPortECS(BaseConfig, ecs2->Identifiant, 1));
  for (int numero : {1, 3, 5})
    ASSERT_TRUE(EcrireTempoZone(BaseConfig, Zone(ecs1, numero)->Identifiant, 0, 0));
  ASSERT_TRUE(EcrireTempoZone(BaseConfig, Zone(ecs2, 1)->Identifiant, 1, 1));
  Zone(ecs1, 3)->Lier(fonction);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  // Block 1: two ECS, four zones (the empty slots left out).
  EXPECT_EQ(LireOctet(159), 2);
  EXPECT_EQ(LireMot(174), 4);
  const int e11 = Entree(11);
  const int ecs = Entree(10);
  const int nomECS1 = LireLong(ecs + 2);
  EXPECT_EQ(Extrait(ecs, 26),
            Joindre({{1, 0}, Long(nomECS1), Long(e11), Mot(5), {std::uint8_t(ecs1->LireModbus())},
                     {2, 1}, Long(nomECS1 + TFichier::TailleChamp(ecs1->LireNomBase())),
                     Long(e11 + 55), Mot(1), {std::uint8_t(ecs2->LireModbus())}}));
  // The zone names follow the ECS names in "CompileLabel", slot by slot.
  int nom = nomECS1 + TFichier::TailleChamp(ecs1->LireNomBase()) +
            TFichier::TailleChamp(ecs2->LireNomBase());
  const auto zone = [&](int numero, int code, int liens) {
    return Joindre({Mot(numero), {std::uint8_t(code)}, Long(nom), Long(liens)});
  };
  const int scenario = Entree(16);
  std::vector<Octets> attendus;
  attendus.push_back(zone(1, 0, 0));
  nom += TFichier::TailleChamp(Zone(ecs1, 1)->LireNomBase());
  attendus.push_back(Zeros(11));
  attendus.push_back(zone(3, 0, scenario));
  nom += TFichier::TailleChamp(Zone(ecs1, 3)->LireNomBase());
  attendus.push_back(Zeros(11));
  attendus.push_back(zone(5, 0, 0));
  nom += TFichier::TailleChamp(Zone(ecs1, 5)->LireNomBase());
  attendus.push_back(zone(1, 3, 0));
  for (std::size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(Extrait(e11 + 11 * static_cast<int>(i), 11), attendus[i]) << "slot record " << i;
  // Zone 3's link table: the function it drives.
  EXPECT_EQ(Extrait(scenario, 4), Joindre({Mot(1), Mot(0)}));
  EXPECT_EQ(Proprietes(cmsi, ecs1), 0x11);
  EXPECT_EQ(Proprietes(cmsi, ecs2), 0x01);
}

TEST_F(TablesImage, EnregistrementsDesRepeteurs) {
  TCMSI* cmsi = AjouterCMSI(1);
  Remplir(Rack(cmsi, 1), "FF");
  TECS* ecs = AjouterECS(1);
  AjouterZone(ecs);
  AjouterZone(ecs);
  TNEMRO* montre = AjouterNemro(cmsi);
  TNEMRO* vide = AjouterNemro(cmsi);
  Nommer(montre, "R\xE9p\xE9titeur hall");
  Sql("UPDATE Nemro SET CODENIV2 = '12', CODENIV3 = '3456', STOP_SON_TO_ECS = 1, "
      "REARM_TO_ECS = 0, STOP_SON_TO_CMSI = 0, REARM_TO_CMSI = 0, ACCEPT_STOP_SON_DGT = 0, "
      "ACCEPT_STOP_SON_AL = 0, BUZZ_ON_ALARM = 0, BUZZ_ON_FAULT = 0, BUZZ_ONLY_LOCAL_ZONE = 1, "
      "SHOW_UNLOCAL_FAULT = 0 WHERE IdNemro = " + std::to_string(montre->Identifiant) + ";");
  TAdresse* fonction = Item(Rack(cmsi, 1), 2);
  montre->Lier(Zone(ecs, 2));
  montre->Lier(fonction);
  montre->ChangerModeLien(fonction, mnVoisine);
  ASSERT_EQ(montre->LireNbCentrales(), 2);

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireOctet(233), 2);
  const int taille = 78 + 2 * 428;
  const int index = Entree(12);
  const int nom = LireLong(index + 1);
  EXPECT_EQ(LireChamp(nom), "R\x82p\x82titeur hall");
  EXPECT_EQ(Extrait(index, 26),
            Joindre({{std::uint8_t(montre->LireModbus())}, Long(nom), Long(Entree(13)),
                     Long(taille), {std::uint8_t(vide->LireModbus())},
                     Long(nom + TFichier::TailleChamp(montre->LireNomBase())),
                     Long(Entree(13) + taille), Long(78)}));

  const int bloc = Entree(13);
  EXPECT_EQ(Extrait(bloc, 78),
            Joindre({Long(12), Long(taille), {6, 1, 1, 1}, Long(24), Mot(54), Long(78), Mot(428),
                     {std::uint8_t(montre->LireModbus())}, {0x01, 0x09, 0, 0}, {2},
                     Champ("12", 4), Champ("3456", 4), Champ("R\x82p\x82titeur hall", 40)}));
  // One record per panel it shows, in the repeater's order.
  for (int k = 0; k < 2; ++k) {
    const TFiltreCentrale* filtre = montre->Filtres[k];
    const TAdresse* centrale = filtre->Centrale;
    const int enreg = bloc + 78 + 428 * k;
    const bool estCMSI = centrale == cmsi;
    SCOPED_TRACE(estCMSI ? "CMSI" : "ECS");
    EXPECT_EQ(Extrait(enreg, 4),
              (Octets{std::uint8_t(centrale->LireModbus()), std::uint8_t(estCMSI ? 33 : 1),
                      std::uint8_t(estCMSI ? 3 : 2), std::uint8_t(estCMSI ? 1 : 3)}));
    EXPECT_EQ(Extrait(enreg + 4, 40), Champ(EnChamp(centrale->LireNomBase()), 40));
    // Item 2 (the function's compile index, or zone 2) is shown; the function as neighbouring.
    Octets masque(128, 0xFF);
    masque[0] = 0xFD;
    Octets voisines(128, 0);
    if (estCMSI) voisines[0] = 0x02;
    EXPECT_EQ(Extrait(enreg + 44, 128), masque);
    EXPECT_EQ(Extrait(enreg + 172, 128), voisines);
    EXPECT_EQ(Extrait(enreg + 300, 128), Zeros(128));
  }
  // A repeater that shows nothing: its 78-byte header alone.
  const int blocVide = bloc + taille;
  EXPECT_EQ(LireLong(blocVide + 4), 78);
  EXPECT_EQ(LireOctet(blocVide + 29), 0);
  EXPECT_EQ(Entree(14), blocVide + 78);
}

TEST_F(TablesImage, EnregistrementDUneVoieAPlusieursLiens) {
  TCMSI* cmsi = AjouterCMSI(1);
  Remplir(Rack(cmsi, 1), "FFF");
  FixerModeVoie(Voie(AjouterModule(cmsi, 1), 1), 1);
  Reconstruire();
  cmsi = CMSI(1);
  TVoieTrans* voie = Voie(Module(cmsi, 1, 1), 1);
  for (int emplacement : {1, 2, 3}) voie->Lier(Item(Rack(cmsi, 1), emplacement));

  ASSERT_TRUE(Compiler(cmsi).ImageUtilisable());

  EXPECT_EQ(LireMot(160), 4);
  const int scenario = Entree(16);
  // Each function drives the channel, written as its number in the image: 3 + 1.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(LireLong(Entree(3) + 30 * i + 13), scenario + 4 * i);
    EXPECT_EQ(Extrait(scenario + 4 * i, 4), Joindre({Mot(4), Mot(0)}));
    EXPECT_EQ(LireLong(Entree(3) + 30 * i + 9), 0);  // no channel of its own to list
  }
  const int enreg = Entree(3) + 90;
  EXPECT_EQ(Extrait(enreg, 30), Joindre({Mot(4), Mot(0), {10}, Zeros(4), Long(Entree(15)),
                                         Long(0), Long(scenario + 12), Zeros(7), Mot(0xFFFF)}));
  EXPECT_EQ(Extrait(Entree(15), 4), Joindre({Mot(1), Mot(0xFFFF)}));
  EXPECT_EQ(Extrait(scenario + 12, 8), Joindre({Mot(1), Mot(2), Mot(3), Mot(0)}));
  // The module record's first block: no item words, the channel's number as second word.
  EXPECT_EQ(Extrait(Entree(4) + 1 + 4, 4), Joindre({Mot(0), Mot(4)}));
}

}  // namespace
