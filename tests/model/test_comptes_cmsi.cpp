// What a CMSI counts and lists for its configuration image, and its link tables, on panels built
// through the model over a real database.
#include <gtest/gtest.h>

#include <functional>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/LecturesImage.h"
#include "model/LiensScenario.h"
#include "model/ListeCompil.h"
#include "model/TBus.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "tests/commun/NomDeCas.h"
#include "tests/model/AvecInstallation.h"
#include "transfer/fichier/TFichier.h"

using namespace Installation;

namespace {

using Octets = std::vector<std::uint8_t>;

class ComptesCMSI : public AvecInstallation {
 protected:
  static TVoieTrans* Voie(TKOVA* module, int numero, TGenreVoie genre, TSousTypeVoie sousType) {
    TVoieTrans* voie = Installation::Voie(module, numero);
    voie->FixerGenre(genre);
    voie->FixerSousType(sousType);
    return voie;
  }
  static void FixerSynthese(TAdresse* fonction) {
    ASSERT_TRUE(EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                     TAffectations().Entier("Synthese", 1)));
  }

  // What a writer puts into a fresh file; the size it returns must be the file's.
  Octets Ecrit(const std::function<int(TFichier&)>& ecrire) {
    TFichier fichier(Dossier() / "table");
    const int taille = ecrire(fichier);
    const int surDisque = fichier.LireTaille();
    EXPECT_EQ(taille, surDisque);
    Octets octets(std::max(surDisque, 0));
    EXPECT_TRUE(fichier.Lire(octets.data(), 0, surDisque));
    EXPECT_FALSE(fichier.Echec());
    return octets;
  }
};

}  // namespace

// Racks 1 to 30 count, rack 0 does not; a UGA counts once; rows are counted in racks 2 to 30.
TEST_F(ComptesCMSI, ComptesDesRacks) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "FFFF");
  Remplir(Rack(cmsi, 2), "FFF.UUUU");
  Remplir(Rack(cmsi, 3), "FFFFFFFFF");
  ASSERT_TRUE(cmsi->CreerRack0());
  const int types[] = {5, 2, 8, 3};
  for (int i = 0; i < 4; ++i) FixerFacette(Item(Rack(cmsi, 1), i + 1), types[i]);
  FixerFacette(Item(Rack(cmsi, 2), 1), 5);
  FixerFacette(Item(Rack(cmsi, 2), 2), 8);
  for (int emplacement = 1; emplacement <= 3; ++emplacement)
    FixerFacette(Item(Rack(cmsi, 0), emplacement), types[emplacement - 1]);
  // A rack of another panel changes nothing.
  Remplir(Rack(NouvelleCMSI(2, 1), 1), "UUUU");

  EXPECT_EQ(cmsi->CompterFonctions(), 4 + 3 + 9);
  EXPECT_EQ(cmsi->CompterUGA(), 1);
  EXPECT_EQ(cmsi->CompterUGAIGH(), 2);
  EXPECT_EQ(cmsi->CompterCatB(), 1);
  EXPECT_EQ(cmsi->CompterAT(), 2);
  EXPECT_EQ(cmsi->CompterRangees(), 1 + 2);
}

// Modules bus by bus in slot order, whatever the order they were added in.
TEST_F(ComptesCMSI, ModulesDesQuatreBus) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  TKOVA* bus2 = AjouterModule(cmsi, 2);
  TKOVA* bus4 = AjouterModule(cmsi, 4);
  TKOVA* bus1a = AjouterModule(cmsi, 1);
  TKOVA* bus1b = AjouterModule(cmsi, 1);
  TListeCompil modules;
  modules.Ajouter(bus4);  // a list handed in is emptied first
  EXPECT_EQ(cmsi->ListerModules(modules), 4);
  EXPECT_EQ(std::vector<TAdresse*>(modules.begin(), modules.end()),
            (std::vector<TAdresse*>{bus1a, bus1b, bus2, bus4}));
  EXPECT_EQ(modules.Index(bus2), 3);
}

// Racks 1 to 30 slot by slot, a UGA once, then rack 0; the index is the position, the same at
// every numbering; without rack 0 the list ends with the last rack.
TEST_F(ComptesCMSI, ListeDeCompilation) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "F");
  Remplir(Rack(cmsi, 2), "F...UUUUF");
  Remplir(Rack(cmsi, 3), "UUUUF");
  const std::vector<TAdresse*> attendu{Item(Rack(cmsi, 1), 1), Item(Rack(cmsi, 2), 1),
                                       Item(Rack(cmsi, 2), 5), Item(Rack(cmsi, 2), 9),
                                       Item(Rack(cmsi, 3), 1), Item(Rack(cmsi, 3), 5)};
  TListeCompil liste;
  EXPECT_EQ(cmsi->NumeroterFonctions(liste), 6);
  EXPECT_EQ(std::vector<TAdresse*>(liste.begin(), liste.end()), attendu);

  ASSERT_TRUE(cmsi->CreerRack0());
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(cmsi->NumeroterFonctions(liste), 6 + 32);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(liste.Lire(i + 1), attendu[i]);
      EXPECT_EQ(attendu[i]->IndexCompil, i + 1);
    }
    EXPECT_EQ(liste.Lire(7), Item(Rack(cmsi, 0), 1));
    EXPECT_EQ(liste.Lire(38), Item(Rack(cmsi, 0), 32));
    EXPECT_EQ(Item(Rack(cmsi, 0), 32)->IndexCompil, 38);
  }
  EXPECT_EQ(liste.Index(Rack(cmsi, 2)), 0);
}

// Only channels in use with more than two links, module by module, channels in order.
TEST_F(ComptesCMSI, VoiesMultiLiens) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  Remplir(Rack(cmsi, 2), "FFF");
  TKOVA* bus2 = AjouterModule(cmsi, 2);
  TKOVA* bus1 = AjouterModule(cmsi, 1);
  TVoieTrans* trois = Voie(bus2, 1, gvSortie, stDAS);
  TVoieTrans* deux = Voie(bus1, 1, gvSortie, stDAS);
  TVoieTrans* entree = Voie(bus1, 4, gvEntree, stCP);
  for (int emplacement = 1; emplacement <= 3; ++emplacement) {
    trois->Lier(Item(Rack(cmsi, 2), emplacement));
    entree->Lier(Item(Rack(cmsi, 2), emplacement));
    if (emplacement < 3) deux->Lier(Item(Rack(cmsi, 2), emplacement));
  }
  ASSERT_EQ(trois->Liens.size(), 3u);
  ASSERT_EQ(entree->Liens.size(), 3u);
  TListeCompil multiLiens;
  EXPECT_EQ(cmsi->ListerVoiesMultiLiens(multiLiens), 2);
  EXPECT_EQ(std::vector<TAdresse*>(multiLiens.begin(), multiLiens.end()),
            (std::vector<TAdresse*>{entree, trois}));
}

// Repeaters in slot order, an empty slot skipped; each block 78 bytes and 428 per panel shown.
// More slots than the image holds list nothing and say so.
TEST_F(ComptesCMSI, ListeDesNemros) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  Remplir(Rack(cmsi, 2), "F");
  TECS* ecs = AjouterECS(1);
  AjouterZone(ecs, 1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cmsi->AjouterNemro());
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, cmsi->Nemros[0]->Identifiant, "Hall"));
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, cmsi->Nemros[2]->Identifiant, "Accueil"));
  cmsi->Nemros[0]->Lier(cmsi);
  cmsi->Nemros[0]->Lier(ecs);
  cmsi->SupprimerNemro(2);

  std::vector<std::string> noms{"ancien"};
  int taille = -1;
  TMessagesCompil messages;
  EXPECT_EQ(cmsi->ListerNemros(noms, taille, messages), 2);
  EXPECT_EQ(noms, (std::vector<std::string>{"Hall", "Accueil"}));
  EXPECT_EQ(taille, 78 + 428 * 2 + 78);
  EXPECT_TRUE(messages.empty());

  cmsi->Nemros.resize(33, nullptr);
  EXPECT_EQ(cmsi->ListerNemros(noms, taille, messages), 0);
  EXPECT_TRUE(noms.empty());
  EXPECT_EQ(taille, 0);
  EXPECT_EQ(messages, TMessagesCompil{"Plus de 32 Nemro : aucun Nemro n'est compilé"});
}

namespace {

// One panel with every kind of link the tables tell apart. Compile list: rack 1 f1 f2, rack 2
// f3 uga f4 uga2, rack 3 f5 (type 4) f6 (synthesis) f7, then the 32 functions of rack 0 (F = 41);
// multi-link channels v1 (output, 42) and v3 (input, 43). g1 is a function of CMSI 2.
class TablesLiens : public ComptesCMSI {
 protected:
  void SetUp() override {
    ComptesCMSI::SetUp();
    Cmsi = NouvelleCMSI(1, 3);
    Remplir(Rack(Cmsi, 1), "FF");
    Remplir(Rack(Cmsi, 2), "F...UUUUF...UUUU");
    Remplir(Rack(Cmsi, 3), "FFF");
    ASSERT_TRUE(Cmsi->CreerRack0());
    f1 = Item(Rack(Cmsi, 1), 1);
    f2 = Item(Rack(Cmsi, 1), 2);
    f3 = Item(Rack(Cmsi, 2), 1);
    uga = Item(Rack(Cmsi, 2), 5);
    f4 = Item(Rack(Cmsi, 2), 9);
    uga2 = Item(Rack(Cmsi, 2), 13);
    f5 = Item(Rack(Cmsi, 3), 1);
    f6 = Item(Rack(Cmsi, 3), 2);
    f7 = Item(Rack(Cmsi, 3), 3);
    for (TAdresse* f : {f1, f2, f3, f4, f6, f7}) FixerFacette(f, 3);
    FixerFacette(f5, 4);
    FixerSynthese(f6);
    Autre = NouvelleCMSI(2, 2);
    Remplir(Rack(Autre, 2), "F");
    g1 = Item(Rack(Autre, 2), 1);
    FixerFacette(g1, 3);
    Ecs = AjouterECS(1);
    z1 = AjouterZone(Ecs, 1);
    z2 = AjouterZone(Ecs, 2);
    z3 = AjouterZone(Ecs, 3);

    TKOVA* m1 = AjouterModule(Cmsi, 1);
    TKOVA* m2 = AjouterModule(Cmsi, 1);
    v1 = Voie(m1, 1, gvSortie, stDAS);
    v2 = Voie(m1, 2, gvSortie, stDAS);
    v3 = Voie(m1, 3, gvEntree, stCP);
    v4 = Voie(m1, 4, gvEntree, stDM);
    sirene = Voie(m2, 1, gvSortie, stSirene);
    for (TAdresse* f : {f1, f2, f3}) v1->Lier(f);
    for (TAdresse* f : {f3, f4}) v2->Lier(f);
    for (TAdresse* f : {f1, f3, f6}) v3->Lier(f);
    v4->Lier(f3);
    for (TAdresse* sortie : {f4, uga, f5, g1}) f3->Lier(sortie, false);
    for (TAdresse* entree : {f6, f7, uga2}) f3->Lier(entree, true);
    f4->Lier(f5, false);
    uga->Lier(uga2, true);
    for (TAdresse* sortie : {f5, f7}) uga->Lier(sortie, false);
    sirene->Lier(uga);
    for (TAdresse* item : {f3, g1, uga}) z1->Lier(item);
    z2->Lier(uga);

    // CMSI 2 compiled first leaves g1 with index 1, which is f1's in this panel.
    TListeCompil autre;
    Autre->NumeroterFonctions(autre);
    ASSERT_EQ(g1->IndexCompil, 1);
    ASSERT_EQ(Cmsi->NumeroterFonctions(Compil), 41);
    ASSERT_EQ(Cmsi->ListerVoiesMultiLiens(MultiLiens), 2);
  }

  TCMSI* Cmsi = nullptr;
  TCMSI* Autre = nullptr;
  TECS* Ecs = nullptr;
  TAdresse *f1, *f2, *f3, *uga, *f4, *uga2, *f5, *f6, *f7, *g1;
  TVoieTrans *v1, *v2, *v3, *v4, *sirene;
  TZone *z1, *z2, *z3;
  TListeCompil Compil;
  TListeCompil MultiLiens;
};

}  // namespace

TEST_F(TablesLiens, OctetsDeChaqueTable) {
  EXPECT_EQ((std::vector<TAdresse*>{Compil.Lire(1), Compil.Lire(2), Compil.Lire(3), Compil.Lire(4),
                                    Compil.Lire(5), Compil.Lire(6), Compil.Lire(7), Compil.Lire(8),
                                    Compil.Lire(9)}),
            (std::vector<TAdresse*>{f1, f2, f3, uga, f4, uga2, f5, f6, f7}));
  EXPECT_EQ(Compil.Lire(10), Item(Rack(Cmsi, 0), 1));
  EXPECT_EQ(MultiLiens.Index(v1), 1);
  EXPECT_EQ(MultiLiens.Index(v3), 2);

  const auto sortie = [this](TAdresse* item) {
    return [=, this](TFichier& f) {
      return Cmsi->EcrireLiensSortie(item, f, Compil, MultiLiens, TLecturesImage(BaseConfig));
    };
  };
  const auto entree = [this](TAdresse* item) {
    return [=, this](TFichier& f) {
      return Cmsi->EcrireLiensEntree(item, f, Compil, MultiLiens, TLecturesImage(BaseConfig));
    };
  };
  const auto voie = [this](TAdresse* v) {
    return [=, this](TFichier& f) { return Cmsi->EcrireLiensVoie(v, f, Compil); };
  };
  const auto zone = [this](TAdresse* z) {
    return [=, this](TFichier& f) { return Cmsi->EcrireLiensZone(z, f, Compil); };
  };
  struct Cas {
    std::string Nom;
    std::function<int(TFichier&)> Ecrire;
    Octets Attendu;
  };
  const Cas cas[] = {
      // v1 as 41 + 1; v2 (two links), f5 (type 4) and g1 (another panel) left out.
      {"sorties d'une fonction", sortie(f3), {0, 42, 0, 5, 0, 4, 0, 0}},
      // v3 as 41 + 2, the synthesis f6, uga2; v4 (one link), f7 and z1 left out; then f5.
      {"entrees d'une fonction", entree(f3), {0, 43, 0, 8, 0, 6, 0, 7, 0, 0}},
      // Only a two-link channel and a type-4 function: nothing, not even the end mark.
      {"sorties vides", sortie(f4), {}},
      {"type 4 en fin d'entrees", entree(f4), {0, 7, 0, 0}},
      // A type-4 function takes every input function.
      {"entrees d'une fonction de type 4", entree(f5), {0, 3, 0, 5, 0, 4, 0, 0}},
      // A UGA keeps a type-4 output and leaves out the channel that is not multi-link.
      {"sorties d'une UGA", sortie(uga), {0, 7, 0, 9, 0, 0}},
      // Only functions: uga2 and z2 left out.
      {"entrees d'une UGA", entree(uga), {0, 3, 0, 0}},
      {"voie de sortie", voie(v1), {0, 1, 0, 2, 0, 3, 0, 0}},
      {"voie d'entree", voie(v3), {0, 1, 0, 3, 0, 8, 0, 0}},
      // g1 has index 1 in its own panel: it is not written here.
      {"zone", zone(z1), {0, 3, 0, 4, 0, 0}},
      {"zone sans lien", zone(z3), {}},
      {"autre noeud", sortie(Rack(Cmsi, 2)), {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Ecrit(c.Ecrire), c.Attendu);
  }
}

// What a repeater of the panel puts in the image: one record per panel shown, each with the
// bitmaps of its items. An item's number is its index in its own panel's compile list (g1's is 1
// in CMSI 2, whatever its field holds), a zone's its number.
TEST_F(TablesLiens, FiltresDUnNemro) {
  ASSERT_TRUE(Cmsi->AjouterNemro());
  TNEMRO* nemro = Cmsi->Nemros[0];
  TZone* z512 = AjouterZone(Ecs, 512);
  for (TAdresse* objet : {f7, uga, static_cast<TAdresse*>(z1), static_cast<TAdresse*>(z512), g1})
    nemro->Lier(objet);
  TAdresse* const nemroBase = nemro;
  nemroBase->FixerProprietes(uga, mnVoisine);
  nemroBase->FixerProprietes(z512, mnVoisine);
  nemroBase->FixerProprietes(g1, mnLocale);
  ASSERT_EQ(nemro->LireNbCentrales(), 3);
  for (TFiltreCentrale* filtre : nemro->Filtres) {  // whatever an earlier build left
    filtre->Masque.fill(0);
    filtre->BitsVoisines.fill(0xFF);
    filtre->BitsLocales.fill(0xFF);
  }
  g1->IndexCompil = 77;

  nemro->ConstruireFiltres();
  using Bits = std::array<std::uint8_t, 128>;
  const auto bits = [](std::uint8_t fond, std::initializer_list<std::pair<int, int>> octets) {
    Bits b;
    b.fill(fond);
    for (auto [indice, valeur] : octets) b[indice] = static_cast<std::uint8_t>(valeur);
    return b;
  };
  struct Attendu {
    TAdresse* Centrale;
    Bits Masque;
    Bits Voisines;
    Bits Locales;
  };
  const Attendu attendus[] = {
      // f7 is 9: byte 1 bit 0; uga is 4: byte 0 bit 3.
      {Cmsi, bits(0xFF, {{0, 0xF7}, {1, 0xFE}}), bits(0, {{0, 0x08}}), bits(0, {})},
      // Zone 512: byte 63 bit 7.
      {Ecs, bits(0xFF, {{0, 0xFE}, {63, 0x7F}}), bits(0, {{63, 0x80}}), bits(0, {})},
      {Autre, bits(0xFF, {{0, 0xFE}}), bits(0, {}), bits(0, {{0, 0x01}})},
  };
  ASSERT_EQ(nemro->Filtres.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TFiltreCentrale& filtre = *nemro->Filtres[i];
    EXPECT_EQ(filtre.Centrale, attendus[i].Centrale);
    EXPECT_EQ(filtre.Masque, attendus[i].Masque);
    EXPECT_EQ(filtre.BitsVoisines, attendus[i].Voisines);
    EXPECT_EQ(filtre.BitsLocales, attendus[i].Locales);
  }
  EXPECT_EQ(g1->IndexCompil, 1);
}

// Item b is bit (b - 1) % 8, counted from the least significant, of byte (b - 1) / 8; numbers
// outside 1 to 1024 change nothing.
TEST(BitsNemro, PlaceDuBitDUnElement) {
  struct Cas {
    int Numero;
    int Octet;
    std::uint8_t Bit;
  };
  for (const Cas& c : {Cas{1, 0, 0x01}, Cas{8, 0, 0x80}, Cas{9, 1, 0x01}, Cas{512, 63, 0x80},
                       Cas{1024, 127, 0x80}, Cas{0, -1, 0}, Cas{1025, -1, 0}, Cas{-3, -1, 0}}) {
    SCOPED_TRACE(c.Numero);
    std::array<std::uint8_t, 128> bits{};
    std::array<std::uint8_t, 128> attendu{};
    if (c.Octet >= 0) attendu[c.Octet] = c.Bit;
    TNEMRO::MettreBit(bits, c.Numero, false);
    EXPECT_EQ(bits, attendu);
    bits.fill(0xFF);
    for (std::uint8_t& octet : attendu) octet = static_cast<std::uint8_t>(~octet);
    TNEMRO::MettreBit(bits, c.Numero, true);
    EXPECT_EQ(bits, attendu);
  }
}

// Each setting of the repeater's row sets its own bit; 0x08 of byte 1 is always there.
TEST_F(ComptesCMSI, OctetsOptionsDUnNemro) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  ASSERT_TRUE(cmsi->AjouterNemro());
  const TNEMRO* nemro = cmsi->Nemros[0];
  struct Cas {
    TColonne Colonne;
    std::array<std::uint8_t, 3> Octets;
  };
  const Cas cas[] = {
      {"STOP_SON_TO_ECS", {0x01, 0x08, 0}},     {"REARM_TO_ECS", {0x02, 0x08, 0}},
      {"STOP_SON_TO_CMSI", {0x04, 0x08, 0}},    {"REARM_TO_CMSI", {0x08, 0x08, 0}},
      {"ACCEPT_STOP_SON_DGT", {0x10, 0x08, 0}}, {"ACCEPT_STOP_SON_AL", {0x20, 0x08, 0}},
      {"BUZZ_ON_ALARM", {0x40, 0x08, 0}},       {"BUZZ_ON_FAULT", {0x80, 0x08, 0}},
      {"BUZZ_ONLY_LOCAL_ZONE", {0, 0x09, 0}},   {"SHOW_UNLOCAL_FAULT", {0, 0x0A, 0}},
  };
  const auto ecrire = [&](const TColonne* allume) {
    TAffectations affectations;
    for (const Cas& c : cas) affectations.Entier(c.Colonne, &c.Colonne == allume ? 1 : 0);
    ASSERT_TRUE(EcrireChampsNemro(BaseConfig, nemro->Identifiant, affectations));
  };
  ecrire(nullptr);
  EXPECT_EQ(nemro->LireOctetsOptions(), (std::array<std::uint8_t, 3>{0, 0x08, 0}));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Colonne.Nom);
    ecrire(&c.Colonne);
    EXPECT_EQ(nemro->LireOctetsOptions(), c.Octets);
  }
}

namespace {

// Mirror pairs across two panels, as the function dialog and the mirror racks link them.
class LiensReseau : public ComptesCMSI {};

}  // namespace

// A remote link is a partner of another panel that is both an input and an output of the item:
// tied by a mirror row when the item has one input and one output, otherwise when the partner,
// with one input and one output, reports into it. Each partner is listed once.
TEST_F(LiensReseau, PartenairesDesAutresPanneaux) {
  TCMSI* cmsi1 = NouvelleCMSI(1, 2);
  TCMSI* cmsi2 = NouvelleCMSI(2, 2);
  Remplir(Rack(cmsi1, 2), "FFFFFUUUU");
  Remplir(Rack(cmsi2, 2), "FFFFUUUU");
  TAdresse* a[6];
  TAdresse* b[5];
  for (int i = 1; i <= 5; ++i) a[i] = Item(Rack(cmsi1, 2), i);
  for (int i = 1; i <= 4; ++i) b[i] = Item(Rack(cmsi2, 2), i);
  TAdresse* ua = Item(Rack(cmsi1, 2), 9);
  TAdresse* ub = Item(Rack(cmsi2, 2), 5);
  LierMiroir(a[1], b[1]);  // a1 reports b1
  LierMiroir(a[2], a[3]);  // within the panel
  LierMiroir(b[2], a[4]);  // b2 reports a4, which drives a3 too
  a[4]->Lier(a[3], false);
  a[5]->Lier(b[3], false);  // both ways, but no mirror row
  a[5]->Lier(b[3], true);
  LierMiroir(ua, ub);
  ASSERT_EQ(static_cast<TFonction*>(a[5])->Sorties, std::vector<TAdresse*>{b[3]});
  ASSERT_EQ(static_cast<TFonction*>(a[5])->Entrees, std::vector<TAdresse*>{b[3]});

  const auto lister = [](TAdresse* item, TListeCompil& liste) {
    return item->Type == tnUGA ? static_cast<TUGA*>(item)->ListerLiensReseau(liste)
                               : static_cast<TFonction*>(item)->ListerLiensReseau(liste);
  };
  struct Cas {
    std::string Nom;
    TAdresse* Item;
    int Nombre;
  };
  TListeCompil distants;
  for (const Cas& c : {Cas{"miroir d'une fonction distante", a[1], 1},
                       Cas{"miroir dans le panneau", a[2], 0},
                       Cas{"source d'un miroir interne", a[3], 0},
                       Cas{"source reportee avec une autre sortie", a[4], 1},
                       Cas{"lien sans ligne de miroir", a[5], 0}, Cas{"UGA miroir", ua, 1},
                       Cas{"miroir deja liste", a[1], 1}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(lister(c.Item, distants), c.Nombre);
  }
  EXPECT_EQ(std::vector<TAdresse*>(distants.begin(), distants.end()),
            (std::vector<TAdresse*>{b[1], b[2], ub}));

  // From the other panel, the reported function is a remote link too.
  TListeCompil autres;
  EXPECT_EQ(lister(b[1], autres), 1);
  EXPECT_EQ(autres.Lire(1), a[1]);
  // Once b2 has a second input, a4 (two outputs) no longer counts it.
  b[4]->Lier(b[2], false);
  ASSERT_EQ(static_cast<TFonction*>(b[2])->Entrees.size(), 2u);
  TListeCompil apres;
  EXPECT_EQ(lister(a[4], apres), 0);
}
