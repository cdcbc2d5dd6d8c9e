// Panel records of functions and UGAs, byte for byte, on installations built through the model:
// the 30-byte records with their flags, the lookup table by MODBUS address, the channel lists and
// the check messages; a UGA's non-conformity after its configuration is saved and reopened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/LecturesImage.h"
#include "model/LiensScenario.h"
#include "model/TCMSI.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/model/OutilsEnregistrements.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

// Record writers for the tests below. Table and Messages live in the fixture and every write adds
// to them, so a test that compares them after several writes must clear them first.
class EnregFonctions : public TestEnregistrements {
 protected:
  // Writes the record of a function or a UGA (whose input-table offset is not passed).
  int Ecrire(TFichier& fichier, TAdresse* item, int index, int& offsetLibelle, int offsetVoies,
             int offsetSortie, int offsetEntree) {
    const TLecturesImage lectures(BaseConfig);
    // The UGA writer takes no input-table offset, so offsetEntree is dropped. A UGA record holds 0
    // in that long.
    if (item->Type == tnUGA)
      return static_cast<TUGA*>(item)->EcrireEnregistrement(
          fichier, index, offsetLibelle, offsetVoies, offsetSortie, Table, lectures, Messages);
    return static_cast<TFonction*>(item)->EcrireEnregistrement(fichier, index, offsetLibelle,
                                                               offsetVoies, offsetSortie,
                                                               offsetEntree, Table, lectures,
                                                               Messages);
  }
  // The record alone, the table and messages kept.
  Octets Enregistrement(TAdresse* item, int index = 1) {
    // All offsets are 0 and the label offset starts at 0. Only the bytes come back, while Table
    // and Messages keep what this write added.
    TFichier fichier(Section("CompileConf.hex"));
    int libelle = 0;
    Ecrire(fichier, item, index, libelle, 0, 0, 0);
    return Contenu(fichier);
  }
  // With compteSeul the writers only count, even when given a file. The count is in bytes, and a
  // null file is accepted when counting.
  int EcrireVoies(TAdresse* item, TFichier* fichier, const TListeCompil& multiLiens,
                  bool compteSeul) {
    if (item->Type == tnUGA)
      return static_cast<TUGA*>(item)->EcrireVoiesScenario(fichier, multiLiens, compteSeul);
    return static_cast<TFonction*>(item)->EcrireVoiesScenario(fichier, multiLiens, compteSeul);
  }

  // Byte table indexed by twice the MODBUS address; the pair holds the record index, high byte
  // first. Address 3 with index 3 sets bytes 6 and 7 to 0 and 3.
  TTableJbusFonctions Table{};
  TMessagesCompil Messages;
};

// The item shown on a new repeater of its panel in that mode.
TAdresse* MontreeParNemro(TAdresse* item, int mode) {
  // The repeater is added to the item's own panel and linked to it, and any mode other than normal
  // is stored on the row from the repeater. Returning the item lets the case builders return this
  // call directly.
  TNEMRO* nemro = AjouterNemro(static_cast<TCMSI*>(item->LireCentrale()));
  nemro->Lier(item);
  if (mode != mnNormale) static_cast<TAdresse*>(nemro)->FixerProprietes(item, mode);
  return item;
}

// A mirror function and the function it reports, in one section: their flags, their numbers and
// the offsets given to them.
TEST_F(EnregFonctions, FonctionsMiroirOctetParOctet) {
  // The UGA takes rack 1 slot 1, so the two functions of rack 2 get MODBUS addresses 2 and 3.
  // These are checked first because the table bytes below depend on them.
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 1), 1);
  TAdresse* miroir = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 1, 3);
  TAdresse* source = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 2, 3);
  ASSERT_EQ(miroir->LireModbus(), 2);
  ASSERT_EQ(source->LireModbus(), 3);
  Nommer(miroir, "Miroir hall");
  Nommer(source, "Source");
  RegleItem(miroir, TAffectations()
                        .Entier("NumInterdiction", 5)
                        .Entier("Temporisation", 7)
                        .Entier("Duree", 8)
                        .Entier("Synthese", 1)
                        .Entier("ComUGA", 1));
  RegleItem(source, TAffectations().Entier("NumInterdiction", 1).Entier("Duree", 2));
  LierMiroir(miroir, source);
  // The UGA re-arms the reported function outside evacuation.
  uga->Lier(source, false);
  uga->FixerProprietes(source, lsRearmHorsEvac);
  // The compile list puts the UGA first, then the mirror and the function it reports, in slot
  // order.
  ASSERT_EQ(Elements(ListeCompil(cmsi)), (std::vector<TAdresse*>{uga, miroir, source}));

  TFichier fichier(Section("CompileConf.hex"));
  // Labels are written one after another from the offset passed in. "Miroir hall" has 11
  // characters and moves it from 500 to 512, and "Source" has 6 and moves it from 512 to 519: one
  // byte more than the text each time.
  int libelle = 500;
  Ecrire(fichier, miroir, 2, libelle, 0, 3000, 3010);
  EXPECT_EQ(libelle, 512);
  Ecrire(fichier, source, 3, libelle, 2000, 0, 3020);
  EXPECT_EQ(libelle, 519);
  // Each record is 30 bytes. Byte 4 is the type code (4 for type 3), bytes 6 and 7 take
  // Temporisation and Duree, and byte 8 holds the flags. Four longs follow: the channel, output
  // and input offsets, then the label offset as it was before the write. Three bytes and the
  // MODBUS word close the record.
  EXPECT_EQ(Contenu(fichier), Joindre({Mot(2),
                                       Mot(5),
                                       {4, 5, 7, 8, 0x01 | 0x02 | 0x04},
                                       Long(0),
                                       Long(3000),
                                       Long(3010),
                                       Long(500),
                                       {2, 1, 4},
                                       Mot(2),
                                       Mot(3),
                                       Mot(6),
                                       {4, 1, 0, 2, 0x10 | 0x20},
                                       Long(2000),
                                       Long(0),
                                       Long(3020),
                                       Long(512),
                                       {2, 2, 4},
                                       Mot(3)}));
  // Index 2 at address 2 fills byte 5, and index 3 at address 3 fills byte 7; the high bytes 4 and
  // 6 stay 0.
  TTableJbusFonctions table{};
  table[5] = 2;
  table[7] = 3;
  EXPECT_EQ(Table, table);
  // The mirror is valid; the reported function drives only its mirror.
  EXPECT_EQ(Messages, TMessagesCompil{"Fonction 2-2" + TexteMultiAnsi(156)});
}

// A UGA beyond the conformity limit, driving an auxiliary contact whose contacts it holds; saved
// and reopened, it gives the same record and is still reported as not conforming.
TEST_F(EnregFonctions, UGAOctetParOctetAvantEtApresReouverture) {
  // A delay of 45 is past the conformity limit, which the UGA checks test places between 30 and
  // 31.
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 1), 1);
  Nommer(uga, "UGA hall");
  RegleItem(uga, TAffectations().Entier("Temporisation", 45).Entier("Duree", 30).Entier("FLAG", 1));
  // IdMode 4 makes channel 4 of a new module an auxiliary contact. Linked to a UGA with FLAG set,
  // it gives flag 0x20 in the record.
  TVoieTrans* contact = Voie(AjouterModule(cmsi, 1), 4);
  Regler(contact, {.IdMode = 4});
  contact->Lier(uga);

  // Clears Messages and Table first, so the writes before and after reopening are compared on
  // their own. "UGA hall" takes the label offset from 40 to 49, and the channel list is 4 bytes:
  // the contact's number 4, then the end word 0xFFFF.
  const auto ecrire = [this](TAdresse* item, Octets& voies) {
    Messages.clear();
    Table = {};
    TFichier fichier(Section("CompileConf.hex"));
    int libelle = 40;
    Ecrire(fichier, item, 1, libelle, 100, 200, 300);
    EXPECT_EQ(libelle, 49);
    TFichier fctDas(Section("CompileFctDas"));
    EXPECT_EQ(EcrireVoies(item, &fctDas, {}, false), 4);
    voies = Contenu(fctDas);
    return Contenu(fichier);
  };
  // The third long is 0, since a UGA has no input-table offset.
  const Octets attendu = Joindre({Mot(1),
                                  Mot(1),
                                  {9, 0, 45, 30, 0x20},
                                  Long(100),
                                  Long(200),
                                  Long(0),
                                  Long(40),
                                  {1, 1, 9},
                                  Mot(1)});
  const TMessagesCompil messages{"UGA 1-1" + TexteMultiAnsi(155),
                                 "NON CONFORME UGA 1-1 TEMPO ALARME RESTREINTE"};
  Octets voies;
  EXPECT_EQ(ecrire(uga, voies), attendu);
  EXPECT_EQ(voies, Joindre({Mot(4), Mot(0xFFFF)}));
  EXPECT_EQ(Messages, messages);
  // UGA address 1 with index 1 puts 0 and 1 in bytes 2 and 3.
  EXPECT_EQ(Table[2], 0);
  EXPECT_EQ(Table[3], 1);

  // The project is saved to a file, loaded back into the same base, and the model rebuilt from it.
  // The UGA is then read again from rack 1 of panel 1 of the new tree.
  const std::string fichier = AnsiDepuisChemin(Section("uga.brn"));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, fichier));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, fichier, false, "1.04"));
  ASSERT_TRUE(Form1->ReconstruireDepuisBase());
  auto* rouverte = static_cast<TUGA*>(Rack(CMSI(1), 1)->Enfants[0]);
  ASSERT_EQ(rouverte->Type, tnUGA);
  EXPECT_TRUE(rouverte->NonConforme);  // the rebuild takes it from the stored delay
  EXPECT_EQ(ecrire(rouverte, voies), attendu);
  EXPECT_EQ(voies, Joindre({Mot(4), Mot(0xFFFF)}));
  EXPECT_EQ(Messages, messages);
  EXPECT_TRUE(rouverte->NonConforme);
}

// Byte 4 by type code, and the flags read from the item's row and links.
TEST_F(EnregFonctions, CodeDeTypeEtDrapeaux) {
  // Type codes 0 to 7 give byte 4 = code + 1, codes 8 and 9 give 11 and 12, and a UGA gives 9.
  // Each function sits in its own slot f + 1, and a bare function has flag byte 0.
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  for (int f = 0; f <= 9; ++f) {
    TAdresse* fonction = FonctionDeType(rack, f + 1, f);
    const Octets octets = Enregistrement(fonction);
    EXPECT_EQ(octets[4], f < 8 ? f + 1 : f + 3) << f;
    EXPECT_EQ(octets[8], 0) << f;
  }
  EXPECT_EQ(Enregistrement(AjouterUGA(rack, 13))[4], 9);

  struct TCas {
    const char* Nom;
    std::function<TAdresse*()> Construire;
    std::uint8_t Drapeaux;
  };
  // Rack 3 holds the case items, and each builder uses its own slots (a UGA covers four), so no
  // case reuses another case's item.
  TRack* suite = AjouterRacksJusquA(cmsi, 3);
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* contact = Voie(module, 1);
  TVoieTrans* sirene = Voie(module, 2);
  Regler(contact, {.IdMode = 4});
  Regler(sirene, {.IdMode = 2});
  // Cases run in order on one installation, and each leaves its items and links in place.
  const std::vector<TCas> cas = {
      {"fil de l'eau",
       [&] {
         // A rack-0 item set to "fil de l'eau" gives flag 0x08.
         TAdresse* f = Item(CreerRack0(cmsi), 1);
         FixerFilDeLEau(f);
         return f;
       },
       0x08},
      {"UGA-IGH tenant le contact auxiliaire qu'elle pilote",
       [&] {
         TAdresse* f = FonctionDeType(suite, 1, 5);
         RegleItem(f, TAffectations().Entier("FLAG", 1));
         contact->Lier(f);
         return f;
       },
       0x20},
      {"UGA-IGH tenant ses contacts, sans contact auxiliaire",
       [&] {
         // Without an auxiliary contact, a siren linked to a UGA-IGH with FLAG leaves byte 8 at 0.
         TAdresse* f = FonctionDeType(suite, 2, 5);
         RegleItem(f, TAffectations().Entier("FLAG", 1));
         sirene->Lier(f);
         return f;
       },
       0},
      {"UGA-IGH réarmée hors évacuation: la forme des UGA s'applique",
       [&] {
         // This is the same re-arm row as the type-1 case below, which gives 0x20; on type 5 it
         // gives 0.
         TAdresse* pilote = AjouterUGA(suite, 9);
         TAdresse* f = FonctionDeType(suite, 3, 5);
         pilote->Lier(f, false);
         pilote->FixerProprietes(f, lsRearmHorsEvac);
         return f;
       },
       0},
      {"UGA tenant le contact auxiliaire qu'elle pilote",
       [&] {
         TAdresse* u = AjouterUGA(suite, 13);
         // With the contact, FLAG and Synthese give 0x21. The later case has no Synthese and a
         // contact of another panel, and gives 0.
         RegleItem(u, TAffectations().Entier("FLAG", 1).Entier("Synthese", 1));
         TVoieTrans* autre = Voie(module, 3);
         Regler(autre, {.IdMode = 4});
         autre->Lier(u);
         return u;
       },
       0x21},
      {"fonction réarmée hors évacuation",
       [&] {
         TAdresse* pilote = AjouterUGA(suite, 21);
         TAdresse* f = FonctionDeType(suite, 25, 1);
         pilote->Lier(f, false);
         pilote->FixerProprietes(f, lsRearmHorsEvac);
         return f;
       },
       0x20},
      {"fonction réarmée, le bit à côté d'autres (ligne de valeur 6)",
       [&] {
         // The row carries lsMiroirReporte as well as lsRearmHorsEvac, and the re-arm flag 0x20 is
         // still set.
         TAdresse* pilote = AjouterUGA(suite, 29);
         TAdresse* f = FonctionDeType(suite, 26, 1);
         pilote->Lier(f, false);
         pilote->FixerProprietes(f, lsRearmHorsEvac | lsMiroirReporte);
         return f;
       },
       0x20},
      // A repeater's row holds the bit of value 4 in each of its modes: it is no scenario row.
      {"fonction montrée par un Nemro, zone normale",
       [&] { return MontreeParNemro(FonctionDeType(suite, 27, 1), mnNormale); },
       0},
      {"fonction montrée par un Nemro, zone voisine",
       [&] { return MontreeParNemro(FonctionDeType(suite, 28, 1), mnVoisine); },
       0},
      {"fonction montrée par un Nemro, zone locale",
       [&] { return MontreeParNemro(FonctionDeType(suite, 4, 1), mnLocale); },
       0},
      {"fonction montrée par un Nemro et réarmée hors évacuation",
       [&] {
         // A fourth rack keeps this re-arm pair apart from the items on rack 3.
         TRack* autre = AjouterRacksJusquA(cmsi, 4);
         TAdresse* pilote = AjouterUGA(autre, 1);
         TAdresse* f = FonctionDeType(autre, 5, 1);
         pilote->Lier(f, false);
         pilote->FixerProprietes(f, lsRearmHorsEvac);
         return MontreeParNemro(f, mnVoisine);
       },
       0x20},
      {"UGA tenant le contact auxiliaire d'une autre centrale, qui n'est pas le sien",
       [&] {
         TAdresse* u = AjouterUGA(suite, 5);
         RegleItem(u, TAffectations().Entier("FLAG", 1));
         // The contact belongs to panel 2, created here, and is linked to the UGA from each side;
         // byte 8 stays 0.
         TVoieTrans* ailleurs = Voie(AjouterModule(AjouterCMSI(2), 1), 1);
         Regler(ailleurs, {.IdMode = 4});
         ailleurs->LierChargement(u);
         u->LierChargement(ailleurs, false);
         return u;
       },
       0},
      {"UGA: ComUGA et FDO ne comptent pas",
       [&] {
         TAdresse* u = AjouterUGA(suite, 17);
         RegleItem(u, TAffectations().Entier("ComUGA", 1).Entier("FDO", 1));
         return u;
       },
       0},
  };
  // Enregistrement never clears Table or Messages, which grow over the cases; only byte 8 is
  // compared.
  for (const TCas& c : cas) {
    TAdresse* item = c.Construire();
    EXPECT_EQ(Enregistrement(item)[8], c.Drapeaux) << c.Nom;
  }
}

// The function dialog sets the re-arming bit on the row from a UGA-type item reported by a mirror:
// the row, worth 6, still makes one a mirror and the other the item it reports.
TEST_F(EnregFonctions, UneLigneDeMiroirReArmeeGardeSonGenre) {
  // The row from the type-5 source to the mirror carries the reported-mirror value plus the re-arm
  // bit. The mirror gets 0x02 and 0x20, while the source gets only 0x10.
  TRack* rack = AjouterRacksJusquA(AjouterCMSI(1), 2);
  TAdresse* source = FonctionDeType(rack, 1, 5);
  TAdresse* miroir = FonctionDeType(rack, 2, 0);
  LierMiroir(miroir, source);
  source->FixerProprietes(miroir, lsMiroirReporte | lsRearmHorsEvac);
  EXPECT_EQ(Enregistrement(miroir)[8], 0x02 | 0x20);
  EXPECT_EQ(Enregistrement(source)[8], 0x10);
}

// Addresses at the edges of the function table: 1 to 291 fit; 0 and 292 have no entry and are
// reported.
TEST_F(EnregFonctions, TableJbusDesFonctionsAuxBornes) {
  struct TCas {
    int Modbus;
    bool Entree;
  };
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  int emplacement = 0;
  // One function per case, in slots 1 to 4 in order, which names them Fonction 2-1 to 2-4.
  for (const TCas& c : {TCas{1, true}, TCas{291, true}, TCas{0, false}, TCas{292, false}}) {
    TAdresse* fonction = FonctionDeType(rack, ++emplacement, 3);
    FixerModbus(fonction, c.Modbus);
    Table = {};
    Messages.clear();
    // Index 0x0102 makes the two table bytes differ: high byte 0x01 at twice the address and 0x02
    // after it. Address 291 uses bytes 582 and 583.
    const Octets octets = Enregistrement(fonction, 0x0102);
    TTableJbusFonctions attendue{};
    if (c.Entree) {
      attendue[2 * c.Modbus] = 0x01;
      attendue[2 * c.Modbus + 1] = 0x02;
    }
    EXPECT_EQ(Table, attendue) << c.Modbus;
    // The record's last word holds the address, even when it has no table entry.
    EXPECT_EQ(Octets(octets.begin() + 28, octets.end()), Mot(c.Modbus)) << c.Modbus;
    const std::string nom = "Fonction 2-" + std::to_string(emplacement);
    // The out-of-table line states the accepted range, 1 to 291.
    const std::string horsTable =
        nom + " : adresse JBUS " + std::to_string(c.Modbus) + " hors de la table (1 à 291)";
    // The checks of an unlinked function follow.
    TMessagesCompil attendus{nom + TexteMultiAnsi(155), nom + TexteMultiAnsi(156)};
    // The out-of-table line comes first, before the two lines for a function with no link.
    if (!c.Entree) attendus.insert(attendus.begin(), horsTable);
    EXPECT_EQ(Messages, attendus) << c.Modbus;
  }
}

// The checks of functions and UGAs, each on its own items.
TEST_F(EnregFonctions, MessagesDesVerifications) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  int suivant = 0;
  // The n-th call, counting from 0, goes to rack 3 + n / 32, slot n % 32 + 1. That is 32 functions
  // a rack, so call 32 opens rack 4 at slot 1.
  const auto fonction = [&](int f) {
    const int n = suivant++;
    return FonctionDeType(AjouterRacksJusquA(cmsi, 3 + n / 32), n % 32 + 1, f);
  };
  // Each call adds a module and uses its channel 1, with the given IdMode.
  const auto voie = [&](int idMode) {
    TVoieTrans* v = Voie(AjouterModule(cmsi, 1), 1);
    Regler(v, {.IdMode = idMode});
    return v;
  };
  const auto lier = [](TAdresse* item, TAdresse* objet, bool entree) { item->Lier(objet, entree); };

  struct TCas {
    const char* Nom;
    std::function<TAdresse*()> Construire;
    std::vector<std::string> Suffixes;  // after the item's name; a number is a text by number
  };
  const auto T = [](int numero) { return TexteMultiAnsi(numero); };
  const std::vector<TCas> cas = {
      {"type 7 avec une entrée seule",
       [&] {
         TAdresse* f = fonction(7);
         lier(f, fonction(3), true);
         return f;
       },
       {T(156)}},
      {"type 7 avec une sortie seule",
       [&] {
         TAdresse* f = fonction(7);
         lier(f, voie(1), false);
         return f;
       },
       {T(155)}},
      {"type 7 lié des deux côtés",
       [&] {
         TAdresse* f = fonction(7);
         lier(f, fonction(3), true);
         lier(f, voie(1), false);
         return f;
       },
       {}},
      {"miroir valide de type 7",
       [&] {
         TAdresse* f = fonction(7);
         LierMiroir(f, fonction(3));
         return f;
       },
       {}},
      {"miroir à deux entrées et deux sorties",
       [&] {
         TAdresse* f = fonction(3);
         LierMiroir(f, fonction(3));
         lier(f, fonction(3), true);
         lier(f, voie(1), false);
         return f;
       },
       {": trop d'éléments en entrée", ": trop d'éléments en sortie",
        ": mode miroir non valide"}},
      {"miroir dont l'entrée n'est pas la sortie",
       [&] {
         TAdresse* f = fonction(3);
         TAdresse* reportee = fonction(3);
         lier(f, fonction(3), true);
         lier(f, reportee, false);
         f->FixerProprietes(reportee, lsMiroir);
         return f;
       },
       {": mode miroir non valide"}},
      {"sans lien", [&] { return fonction(3); }, {T(155), T(156)}},
      {"reportée par un miroir et rien d'autre",
       [&] {
         TAdresse* f = fonction(3);
         LierMiroir(fonction(3), f);
         return f;
       },
       {T(155), T(156)}},
      {"reportée par un miroir, avec une entrée et une sortie de plus",
       [&] {
         TAdresse* f = fonction(3);
         LierMiroir(fonction(3), f);
         lier(f, voie(5), true);
         lier(f, voie(1), false);
         return f;
       },
       {}},
      {"commande d'UGA à deux sorties sans entrée",
       [&] {
         TAdresse* f = fonction(4);
         lier(f, fonction(3), false);
         lier(f, fonction(3), false);
         return f;
       },
       {T(155), T(157)}},
      {"commande d'UGA à une sortie sans entrée",
       [&] {
         TAdresse* f = fonction(4);
         lier(f, fonction(3), false);
         return f;
       },
       {T(155)}},
      {"commande d'UGA sans sortie", [&] { return fonction(4); }, {T(155)}},
      {"DAS sans contrôle de position lu par un contrôle de position",
       [&] {
         TAdresse* f = fonction(1);
         lier(f, voie(5), true);
         lier(f, voie(1), false);
         return f;
       },
       {T(158)}},
      {"UGA-IGH lue par un contrôle de position",
       [&] {
         TAdresse* f = fonction(5);
         lier(f, voie(5), true);
         lier(f, voie(2), false);
         return f;
       },
       {T(158)}},
      {"DAS avec contrôle de position lu par un contrôle de position",
       [&] {
         TAdresse* f = fonction(0);
         lier(f, voie(5), true);
         lier(f, voie(1), false);
         return f;
       },
       {}},
      {"catégorie B pilotant une voie",
       [&] {
         TAdresse* f = fonction(2);
         lier(f, voie(8), true);
         lier(f, voie(3), false);
         return f;
       },
       {T(159)}},
      {"catégorie B pilotant une UGA",
       [&] {
         TAdresse* f = fonction(2);
         lier(f, voie(8), true);
         lier(f, AjouterUGA(rack, 1), false);
         return f;
       },
       {}},
  };
  // Messages is cleared before each record, so only that item's checks are compared. Each expected
  // line is the item's label and displayed number followed by one suffix.
  for (const TCas& c : cas) {
    TAdresse* item = c.Construire();
    Messages.clear();
    Enregistrement(item);
    TMessagesCompil attendus;
    const std::string nom = item->Intitule + std::to_string(item->NumeroAffiche);
    for (const std::string& suffixe : c.Suffixes) attendus.push_back(nom + suffixe);
    EXPECT_EQ(Messages, attendus) << c.Nom;
  }
  // Pins down the texts 155 and 156 used in the cases above.
  EXPECT_EQ(T(155), ": aucun élément en entrée");
  EXPECT_EQ(T(156), ": aucun élément en sortie");
}

TEST_F(EnregFonctions, MessagesDesVerificationsDUGA) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  int suivant = 1;
  // UGAs go to slots 1, 5, 9, … since each covers four. A delay of 30 conforms and 31 does not, so
  // the limit lies between them.
  const auto uga = [&](int temporisation) {
    TAdresse* u = AjouterUGA(rack, suivant);
    suivant += 4;
    RegleItem(u, TAffectations().Entier("Temporisation", temporisation));
    return u;
  };
  const auto sirene = [&] {
    TVoieTrans* v = Voie(AjouterModule(cmsi, 1), 1);
    Regler(v, {.IdMode = 2});
    return v;
  };
  const std::string nonConforme = " TEMPO ALARME RESTREINTE";
  struct TCas {
    const char* Nom;
    std::function<TAdresse*()> Construire;
    std::vector<std::string> Suffixes;  // after the name, or whole lines from "NON CONFORME"
  };
  const std::vector<TCas> cas = {
      {"sans lien", [&] { return uga(30); }, {TexteMultiAnsi(155), TexteMultiAnsi(156)}},
      {"pilotée et pilotant",
       [&] {
         TAdresse* u = uga(30);
         FonctionDeType(rack, 32, 2)->Lier(u, false);
         sirene()->Lier(u);
         return u;
       },
       {}},
      {"non conforme, sans entrée",
       [&] {
         TAdresse* u = uga(31);
         sirene()->Lier(u);
         return u;
       },
       {TexteMultiAnsi(155), "NON CONFORME"}},
      {"miroir valide: ses vérifications s'arrêtent là, conformité comprise",
       [&] {
         TAdresse* u = uga(45);
         LierMiroir(u, uga(0));
         return u;
       },
       {}},
      {"miroir à deux entrées",
       [&] {
         TAdresse* u = uga(0);
         LierMiroir(u, uga(0));
         FonctionDeType(rack, 31, 2)->Lier(u, false);
         return u;
       },
       {": trop d'éléments en entrée", ": mode miroir non valide"}},
  };
  for (const TCas& c : cas) {
    TAdresse* item = c.Construire();
    Messages.clear();
    Enregistrement(item);
    const std::string nom = item->Intitule + std::to_string(item->NumeroAffiche);
    TMessagesCompil attendus;
    // The marker "NON CONFORME" becomes a whole line: "NON CONFORME " + name + " TEMPO ALARME
    // RESTREINTE". Every other suffix follows the name.
    for (const std::string& suffixe : c.Suffixes)
      attendus.push_back(suffixe == "NON CONFORME" ? "NON CONFORME " + nom + nonConforme
                                                   : nom + suffixe);
    EXPECT_EQ(Messages, attendus) << c.Nom;
  }
}

// The channels an item drives then those that drive it, by global number; multi-link channels
// and outputs that are not channels are left out, which the end word tells.
TEST_F(EnregFonctions, ListeDesVoiesDuScenario) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  AjouterModule(cmsi, 2);
  // The first module uses the channels below 166, so this one starts there: das 166, cp 167,
  // multiple 168, autreDas 169.
  TKOVA* module = AjouterModule(cmsi, 2);  // channels 166 to 170
  TVoieTrans* das = Voie(module, 1);
  TVoieTrans* cp = Voie(module, 2);
  TVoieTrans* multiple = Voie(module, 3);
  TVoieTrans* autreDas = Voie(module, 4);
  // The first case shows IdMode 1 channels in the output part of the list and IdMode 5 channels in
  // the input part.
  Regler(das, {.IdMode = 1});
  Regler(cp, {.IdMode = 5});
  Regler(multiple, {.IdMode = 5});
  Regler(autreDas, {.IdMode = 1});
  // Channels in this list are left out of every channel list written below.
  const TListeCompil multiLiens = Liste({multiple});

  struct TCas {
    const char* Nom;
    std::function<TAdresse*()> Construire;
    Octets Liste;
  };
  int emplacement = 0;
  const auto fonction = [&] { return FonctionDeType(rack, ++emplacement, 0); };
  // When an output function is left out, the list ends with 0xFF00 instead of 0xFFFF, e.g. 166
  // then 0xFF00. With only a multi-link channel, or only functions, nothing is written and the
  // count is 0. A left-out channel of panel 2 still ends with 0xFFFF.
  const std::vector<TCas> cas = {
      {"sorties puis entrées",
       [&] {
         TAdresse* f = fonction();
         cp->Lier(f);
         das->Lier(f);
         autreDas->Lier(f);
         return f;
       },
       Joindre({Mot(166), Mot(169), Mot(167), Mot(0xFFFF)})},
      {"une sortie fonction laissée de côté",
       [&] {
         TAdresse* f = fonction();
         das->Lier(f);
         f->Lier(fonction(), false);
         return f;
       },
       Joindre({Mot(166), Mot(0xFF00)})},
      {"une voie multi-liens laissée de côté",
       [&] {
         TAdresse* f = fonction();
         cp->Lier(f);
         multiple->Lier(f);
         return f;
       },
       Joindre({Mot(167), Mot(0xFF00)})},
      {"seulement une voie multi-liens",
       [&] {
         TAdresse* f = fonction();
         multiple->Lier(f);
         return f;
       },
       {}},
      {"seulement des fonctions",
       [&] {
         TAdresse* f = fonction();
         f->Lier(fonction(), false);
         f->Lier(fonction(), true);
         return f;
       },
       {}},
      {"une voie d'une autre centrale laissée de côté",
       [&] {
         TAdresse* f = fonction();
         das->Lier(f);
         TVoieTrans* ailleurs = Voie(AjouterModule(AjouterCMSI(2), 1), 1);
         Regler(ailleurs, {.IdMode = 5});
         ailleurs->LierChargement(f);
         f->LierChargement(ailleurs, true);
         return f;
       },
       Joindre({Mot(166), Mot(0xFFFF)})},
      {"UGA",
       [&] {
         TAdresse* u = AjouterUGA(rack, 29);
         TVoieTrans* contact = Voie(AjouterModule(cmsi, 1), 2);
         Regler(contact, {.IdMode = 4});
         contact->Lier(u);
         return u;
       },
       Joindre({Mot(2), Mot(0xFFFF)})},
  };
  // Each case is checked three ways: a count with no file, a count with a file that must stay
  // empty, and a real write whose byte length matches the count.
  for (const TCas& c : cas) {
    TAdresse* item = c.Construire();
    EXPECT_EQ(EcrireVoies(item, nullptr, multiLiens, true), static_cast<int>(c.Liste.size()))
        << c.Nom;
    TFichier compte(Section("compte"));
    EcrireVoies(item, &compte, multiLiens, true);
    EXPECT_TRUE(Contenu(compte).empty()) << c.Nom;
    TFichier fichier(Section("CompileFctDas"));
    EXPECT_EQ(EcrireVoies(item, &fichier, multiLiens, false), static_cast<int>(c.Liste.size()))
        << c.Nom;
    EXPECT_EQ(Contenu(fichier), c.Liste) << c.Nom;
  }
}

// A section that cannot be written fails the compile with a line naming it.
TEST_F(EnregFonctions, EcritureImpossibleSignalee) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = FonctionDeType(Rack(cmsi, 1), 1, 3);
  TAdresse* uga = AjouterUGA(AjouterRacksJusquA(cmsi, 2), 1);
  // The folder "absent" is not created here, so the section cannot be written.
  const auto chemin = Dossier() / "absent" / "CompileConf.hex";
  TFichier fichier(chemin);
  int libelle = 0;
  // The function writer returns 0 when writing fails; the UGA write to the same file follows.
  EXPECT_EQ(Ecrire(fichier, fonction, 1, libelle, 0, 0, 0), 0);
  Ecrire(fichier, uga, 2, libelle, 0, 0, 0);
  const std::string ligne = "Écriture impossible : " + AnsiDepuisChemin(chemin) +
                            " : le dossier de « " + AnsiDepuisChemin(chemin) + " » n'existe pas.";
  // Two writes to the failed file still give the line only once.
  EXPECT_EQ(std::count(Messages.begin(), Messages.end(), ligne), 1);
  EXPECT_TRUE(fichier.Echec());
}

}  // namespace
