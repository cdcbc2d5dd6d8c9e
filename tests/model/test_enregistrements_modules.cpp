// Panel records of bus modules and channels, byte for byte, on installations built through the
// model: the module record with its blocks and CRC, the channel and field-module records, the
// lookup table by MODBUS address and the findings.
#include <gtest/gtest.h>

#include <array>

#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/LecturesImage.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "resources/TexteMulti.h"
#include "tests/commun/NomDeCas.h"
#include "tests/model/OutilsEnregistrements.h"
#include "transfer/fichier/TFichier.h"

using namespace Installation;

namespace {

// Checks, byte for byte, what a bus module and its channels write when a panel is compiled. Each
// test builds an installation through the fixture's helpers, sets channels with Regler, links them
// to functions, then writes either the whole module record through Ecrire or one channel's block
// through Bloc. Ecrire writes three section files: the module record, the channel records and the
// RUNA sub-address records. It returns their bytes with the JBUS channel table, the findings, and
// the label and sub-address offsets as the write advanced them. The expected bytes are spelled out
// so each derived value (type code, delay bit 7, duration, link words, table entry) can be traced
// back to the settings that produce it.
class EnregModules : public TestEnregistrements {
 protected:
  // The three files and the work of one module record.
  struct TSortie {
    // Voies holds 10 bytes per channel: label offset (Long), sub-address offset (Long) and JBUS
    // address (Mot), as the tests below show. SousAdresses holds the RUNA file's records.
    Octets Module, Voies, SousAdresses;
    // Zero-initialised, so entries the write leaves alone compare as zero. JBUS address a fills
    // byte 2a with the module position plus one and byte 2a+1 with the channel number.
    TTableJbusVoies Table{};
    TMessagesCompil Messages;
    // These go in as start offsets and come back advanced past what the module wrote, e.g. 1000
    // becomes 1083 in the first test.
    int OffsetLibelle = 0, OffsetSousAdresse = 0;
  };

  TSortie Ecrire(TKOVA* module, int position, int nbFonctions, const TListeCompil& multiLiens,
                 const TListeCompil& compil, int offsetLibelle = 0, int offsetSousAdresse = 0) {
    TSortie sortie;
    TFichier fichierModule(Section("CompileConf.hex"));
    TFichier fichierRuna(Section("CompilRuna"));
    TFichier fichierVoies(Section("CompilVoie"));
    // Copying the start offsets into sortie first lets EcrireEnregistrement update them in place,
    // so the caller reads the end offsets from the result.
    sortie.OffsetLibelle = offsetLibelle;
    sortie.OffsetSousAdresse = offsetSousAdresse;
    // Every call here expects 41 bytes: the module byte, four 8-byte channel blocks, channel 5's 6
    // bytes and a 2-byte CRC (1 + 32 + 6 + 2).
    EXPECT_EQ(
        module->EcrireEnregistrement(position, fichierModule, fichierRuna, fichierVoies,
                                     sortie.OffsetLibelle, sortie.OffsetSousAdresse, nbFonctions,
                                     multiLiens, compil, sortie.Table, TLecturesImage(BaseConfig),
                                     sortie.Messages),
        41);
    // The files are read only after the write; the RUNA file feeds SousAdresses.
    sortie.Module = Contenu(fichierModule);
    sortie.Voies = Contenu(fichierVoies);
    sortie.SousAdresses = Contenu(fichierRuna);
    return sortie;
  }

  // The block of one channel alone, in a module buffer.
  Octets Bloc(TVoieTrans* voie, int indexCompil, const TListeCompil& compil,
              TMessagesCompil& messages) {
    // 38 bytes are the four 8-byte blocks plus channel 5's 6, so each block lands at its place in
    // a module buffer. Filling with 0xEE makes any byte the block leaves unwritten show up instead
    // of passing as zero.
    std::array<std::uint8_t, 38> blocs;
    blocs.fill(0xEE);
    const int taille =
        voie->EcrireBloc(blocs.data(), indexCompil, compil, TLecturesImage(BaseConfig), messages);
    // Channel n starts at (n - 1) × 8: channel 5 at 32, ending exactly at 38.
    const int debut = (voie->Numero - 1) * 8;
    // Channel 5's block is 6 bytes because it carries no delay or duration byte.
    EXPECT_EQ(taille, voie->Numero == 5 ? 6 : 8);
    return Octets(blocs.begin() + debut, blocs.begin() + debut + taille);
  }
};

// One module of every kind of channel: not in use, a DAS output pulsed on a RUNA without position
// check, a position-check input filtered 2, a UGA's auxiliary contact and a call-point input on
// channel 5.
TEST_F(EnregModules, UnModuleOctetParOctet) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* uga = AjouterUGA(Rack(cmsi, 1), 1);
  TAdresse* das = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 1, 0);
  TAdresse* catB = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 2, 2);
  // The UGA's Duree 30 is what channel 4's duration byte is built from, not the contact's own
  // Duree 9.
  RegleItem(uga, TAffectations().Entier("Duree", 30).Entier("Temporisation", 10));
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* volet = Voie(module, 2);
  TVoieTrans* position = Voie(module, 3);
  TVoieTrans* contact = Voie(module, 4);
  TVoieTrans* dm = Voie(module, 5);
  Regler(volet, {.IdMode = 1,
                 .ModeSortie = 2,
                 .TypeAdr = "runanocp",
                 .NbRuna = 1,
                 .Temporisation = 3,
                 .Duree = 4});
  Regler(position, {.IdMode = 5, .Filtrage = 2, .EntreeNO = 1, .Temporisation = 5, .Duree = 2});
  // Linked to the UGA, this contact gets bit 7 on its delay (2 becomes 0x82) and 0x20 before the
  // UGA's place 1 in its first link word.
  Regler(contact, {.IdMode = 4, .ModeSortie = 1, .Temporisation = 2, .Duree = 9});
  Regler(dm, {.IdMode = 8});
  Nommer(volet, "Volet désenfumage");
  Nommer(position, "CP volet");
  Nommer(contact, "Contact auxiliaire de l'UGA du hall Nord");  // 40 bytes: no zero byte
  // One RUNA row for the shutter channel. Its label "RUNA 1" takes 7 bytes with its zero, and the
  // 7 passed here comes back as Mot(7) in the sub-address record.
  ASSERT_GT(InsererRuna(BaseConfig, 1, volet->Identifiant, "RUNA 1", 7), 0);
  volet->Lier(das);
  position->Lier(das);
  contact->Lier(uga);
  dm->Lier(catB);
  const TListeCompil compil = ListeCompil(cmsi);
  // This order fixes the places the link words use: uga 1, das 2, catB 3.
  ASSERT_EQ(Elements(compil), (std::vector<TAdresse*>{uga, das, catB}));

  // Position 2 makes the table's module byte 3. There are three functions and no multi-link
  // channels, with labels from 1000 and sub-addresses from 5000.
  const TSortie s = Ecrire(module, 2, 3, {}, compil, 1000, 5000);

  // clang-format off
  EXPECT_EQ(s.Module, (Octets{0x01,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // not in use
                              0x0E, 0x01, 0x03, 0x04, 0x00, 0x02, 0x00, 0x00,  // DAS, function 2
                              0xA1, 0x00, 0x05, 0x02, 0x00, 0x02, 0x00, 0x00,  // 1 + 32 + 128
                              0x06, 0x00, 0x82, 0x24, 0x20, 0x01, 0x00, 0x00,  // UGA: 30 + 6
                              0x25, 0x00, 0x00, 0x03, 0x00, 0x00,              // channel 5
                              0xE7, 0x7E}));                                   // CRC
  // clang-format on
  // Labels: "Volet désenfumage" 18 bytes at 1000, "RUNA 1" 7 at 1018, "CP volet" 9 at 1025, the
  // contact's 40 at 1034, "Voie-n°5" 9 at 1074.
  EXPECT_EQ(s.Voies,
            Joindre({Octets(8, 0), Mot(1), Long(1000), Long(5000), Mot(2), Long(1025), Long(5010),
                     Mot(3), Long(1034), Long(5010), Mot(4), Long(1074), Long(5010), Mot(5)}));
  // Only the shutter channel has a RUNA, so one 10-byte record is written at 5000. The other
  // channels point at 5010, the offset after it.
  EXPECT_EQ(s.SousAdresses, Joindre({Long(1018), Mot(7), Octets(4, 0)}));
  // 1083 = 1074 + 9, past channel 5's default label. Channel 1, not in use, writes no label.
  EXPECT_EQ(s.OffsetLibelle, 1083);
  // 5010 = 5000 + one 10-byte sub-address record.
  EXPECT_EQ(s.OffsetSousAdresse, 5010);
  // Channels keep their default JBUS addresses 1 to 5 (the Mot(n) in Voies), each paired with
  // module byte 3 and its channel number.
  TTableJbusVoies table{};
  for (int a = 1; a <= 5; ++a) {
    table[2 * a] = 3;
    table[2 * a + 1] = static_cast<std::uint8_t>(a);
  }
  EXPECT_EQ(s.Table, table);
  // The streamed front() is evaluated only when the assertion fails, that is only when Messages is
  // not empty.
  EXPECT_TRUE(s.Messages.empty()) << s.Messages.front();
}

// The type code of every mode by output mode, field modules (A), their kind (k) and the input's
// contact (N); inputs add 32 and each step of filtering 64.
TEST_F(EnregModules, CodeTypeDesModes) {
  // Each case gives the mode, output mode, field-module flag A, their kind K, the contact flag N,
  // the channel's kind, the filtering steps and the expected code.
  struct TCas {
    int IdMode, ModeSortie;
    bool A;
    int K;
    bool N;
    TGenreVoie Genre;
    int Filtrage, Code;
  };
  // Traced from the rows: output codes stay below 32 and an input adds 32 (mode 5 gives 33). N
  // false lowers the code by one for modes 10, 12 and 23 to 26. Filtering 3 on mode 12 gives 43 +
  // 3 × 64 = 235. Modes 0 and 31, and pairs such as mode 1 with output mode 3, give 0.
  const TCas cas[] = {
      {1, 0, false, 3, true, gvSortie, 0, 4},
      {1, 1, false, 3, true, gvSortie, 0, 1},
      {1, 2, true, 5, true, gvSortie, 0, 14},
      {1, 2, true, 0, true, gvSortie, 0, 3},
      {1, 2, false, 5, true, gvSortie, 0, 2},
      {1, 3, true, 5, true, gvSortie, 0, 0},
      {2, 0, false, 3, true, gvSortie, 0, 5},
      {2, 7, false, 3, true, gvSortie, 0, 5},
      {3, 0, false, 3, true, gvSortie, 0, 7},
      {3, 1, false, 3, true, gvSortie, 0, 6},
      {3, 2, true, 0, true, gvSortie, 0, 8},
      {3, 2, false, 0, true, gvSortie, 0, 9},
      {4, 0, true, 0, true, gvSortie, 0, 7},
      {4, 1, true, 0, true, gvSortie, 0, 6},
      {4, 2, true, 0, true, gvSortie, 0, 9},
      {4, 5, true, 0, true, gvSortie, 0, 0},
      {5, 0, false, 3, true, gvEntree, 0, 33},
      {6, 2, false, 3, true, gvEntree, 0, 34},
      {7, 1, false, 3, true, gvEntree, 0, 35},
      {8, 2, false, 3, true, gvEntree, 0, 37},
      {9, 2, false, 3, true, gvEntree, 0, 36},
      {10, 2, false, 3, true, gvEntree, 0, 39},
      {10, 2, false, 3, false, gvEntree, 0, 38},
      {11, 2, true, 0, true, gvEntree, 0, 40},
      {11, 2, true, 2, true, gvEntree, 0, 41},
      {12, 2, false, 3, true, gvEntree, 0, 43},
      {12, 2, false, 3, false, gvEntree, 0, 42},
      {13, 2, true, 0, true, gvEntree, 0, 44},
      {13, 2, true, 7, true, gvEntree, 0, 45},
      {14, 0, false, 3, true, gvSortieSysteme, 0, 13},
      {16, 1, false, 3, true, gvSortieSysteme, 0, 10},
      {22, 2, true, 3, true, gvSortieSysteme, 0, 12},
      {29, 2, false, 3, true, gvSortieSysteme, 0, 11},
      {30, 4, false, 3, true, gvSortieSysteme, 0, 0},
      {23, 2, false, 3, true, gvEntreeSysteme, 0, 15 + 32},
      {23, 2, false, 3, false, gvEntreeSysteme, 0, 14 + 32},
      {24, 2, false, 3, true, gvEntreeSysteme, 0, 17 + 32},
      {24, 2, false, 3, false, gvEntreeSysteme, 0, 16 + 32},
      {25, 2, false, 3, true, gvEntreeSysteme, 0, 21 + 32},
      {25, 2, false, 3, false, gvEntreeSysteme, 0, 20 + 32},
      {26, 2, false, 3, true, gvEntreeSysteme, 0, 23 + 32},
      {26, 2, false, 3, false, gvEntreeSysteme, 0, 22 + 32},
      {27, 0, false, 3, true, gvEntreeSysteme, 0, 18 + 32},
      {28, 0, false, 4, true, gvEntreeSysteme, 0, 19 + 32},
      {0, 2, true, 5, true, gvSortie, 0, 0},
      {31, 2, true, 5, true, gvSortie, 0, 0},
      // A pulsed DAS on a RUNA without position check read as an input filtered 2.
      {1, 2, true, 5, true, gvEntree, 2, 14 + 32 + 128},
      {5, 2, false, 3, true, gvEntree, 1, 33 + 64},
      {12, 2, false, 3, true, gvEntree, 3, 43 + 192},
      {1, 0, false, 3, true, gvSortie, 3, 4 + 192},
  };
  TCMSI* cmsi = AjouterCMSI(1);
  TVoieTrans* voie = Voie(AjouterModule(cmsi, 1), 1);
  // One channel serves every case. Its kind and output mode are set before each call because they
  // are not arguments of CodeType, and the code depends on them.
  for (const TCas& c : cas) {
    voie->FixerGenre(c.Genre);
    voie->FixerModeSortie(c.ModeSortie);
    EXPECT_EQ(voie->CodeType(c.IdMode, c.N, c.K, c.A, c.Filtrage), c.Code)
        << "mode " << c.IdMode << " sortie " << c.ModeSortie << " A " << c.A << " k " << c.K
        << " N " << c.N << " genre " << c.Genre << " filtrage " << c.Filtrage;
  }
}

// The field modules' kind decides k and how their count is read; the loop-back adds 128.
TEST_F(EnregModules, ModulesDeTerrainDansLeBloc) {
  struct TCas {
    const char* TypeAdr;
    int IdMode, NbRuna, Reboucle;
    std::uint8_t Code, Modules;
  };
  // Count byte: runa and dm keep NbRuna. holv112 counts 8 per unit (2 gives 16), holv212 counts 2
  // and holv412 counts 4. Reboucle adds 128 (8 + 128 = 136).
  const TCas cas[] = {
      {"runa", 13, 3, 0, 12 + 32, 3},          // k = 0
      {"dm", 13, 3, 0, 13 + 32, 3},            // k = 2
      {"collectif", 11, 0, 0, 9 + 32, 0},      // any other text: k = 3
      {"holv112", 11, 2, 0, 9 + 32, 16},       // 8 addresses each
      {"holv212", 11, 2, 0, 9 + 32, 4},        // 2 each
      {"holv412", 11, 2, 1, 9 + 32, 8 + 128},  // 4 each, looped back
      {"runa", 11, 1, 0, 8 + 32, 1},
  };
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 1, 8);
  TKOVA* module = AjouterModule(cmsi, 1);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    // Only channels 1 to 4 are used; a new module every four cases gives each case an unused
    // channel.
    if (i % 4 == 0 && i > 0) module = AjouterModule(cmsi, 1);
    TVoieTrans* voie = Voie(module, static_cast<int>(i % 4) + 1);
    Regler(voie,
           {.IdMode = c.IdMode, .TypeAdr = c.TypeAdr, .NbRuna = c.NbRuna, .Reboucle = c.Reboucle});
    voie->LierChargement(fonction);
    TMessagesCompil messages;
    // Index -1 and an empty compile list: only the first two bytes, code and field-module count,
    // are checked here.
    const Octets bloc = Bloc(voie, -1, {}, messages);
    EXPECT_EQ(bloc[0], c.Code) << c.TypeAdr << " " << c.IdMode;
    EXPECT_EQ(bloc[1], c.Modules) << c.TypeAdr << " " << c.NbRuna;
  }
}

// The delay byte's bit 7 and the duration byte, channel by channel.
TEST_F(EnregModules, RetardEtDureeSelonLesPilotes) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  // The two UGAs differ in duration (20, 90) and in FLAG 1 on the long one, which the case names
  // treat as a held contact.
  TAdresse* ugaCourte = AjouterUGA(rack, 1);
  TAdresse* ugaTenue = AjouterUGA(rack, 5);
  TAdresse* igh = FonctionDeType(rack, 9, 5);
  TAdresse* das = FonctionDeType(rack, 10, 0);
  TAdresse* rearmee = FonctionDeType(rack, 11, 0);
  TAdresse* masquee = Item(CreerRack0(cmsi), 1);
  FixerFilDeLEau(masquee);
  RegleItem(ugaCourte, TAffectations().Entier("Duree", 20));
  RegleItem(ugaTenue, TAffectations().Entier("Duree", 90).Entier("FLAG", 1));
  RegleItem(igh, TAffectations().Entier("Duree", 40));
  ugaCourte->Lier(rearmee, false);
  // With lsRearmHorsEvac on this row, a DAS driven by rearmee gets bit 7 on its delay (4 becomes
  // 0x84).
  ugaCourte->FixerProprietes(rearmee, lsRearmHorsEvac);
  // The bit beside another: a row worth 6.
  TAdresse* rearmeeSix = FonctionDeType(rack, 12, 0);
  ugaCourte->Lier(rearmeeSix, false);
  // Combining with lsMiroirReporte checks that the flag is found as a bit in the row value, not by
  // comparing the whole value.
  ugaCourte->FixerProprietes(rearmeeSix, lsRearmHorsEvac | lsMiroirReporte);
  // Shown on a repeater in each mode: the repeater's rows are not scenario rows.
  TAdresse* montree = FonctionDeType(rack, 13, 0);
  TNEMRO* nemro = AjouterNemro(cmsi);
  // This link uses the default mode; the loop adds one function each in mnVoisine and mnLocale, so
  // three rows in all.
  nemro->Lier(montree);
  std::vector<TAdresse*> montrees{montree};
  for (const int mode : {mnVoisine, mnLocale}) {
    // Types 14 and 15 follow 13, so each shown function is a distinct item.
    TAdresse* autre = FonctionDeType(rack, 13 + static_cast<int>(montrees.size()), 0);
    nemro->Lier(autre);
    // Called through the TAdresse pointer; the mode value is the row property given to the link
    // just made.
    static_cast<TAdresse*>(nemro)->FixerProprietes(autre, mode);
    montrees.push_back(autre);
  }
  // A UGA of another panel drives nothing here.
  TAdresse* ugaAilleurs = AjouterUGA(AjouterRacksJusquA(AjouterCMSI(2), 2), 1);
  RegleItem(ugaAilleurs, TAffectations().Entier("Duree", 60));

  struct TCas {
    const char* Nom;
    TReglageVoie Reglage;
    std::vector<TAdresse*> Pilotes;
    std::uint8_t Retard, Duree;
  };
  // Traced from the cases: a siren takes the longest local UGA duration plus 6 (90 + 6 = 96) and
  // sets delay bit 7. A contact leaves held UGAs aside (20 + 6 = 26). With no such driver, a
  // channel keeps its own Temporisation and Duree. System output mode 14 adds 128 to the duration,
  // while mode 16 keeps 7.
  const std::vector<TCas> cas = {
      {"sirène: la plus longue, contacts tenus compris",
       {.IdMode = 2, .Temporisation = 3, .Duree = 5},
       {ugaCourte, ugaTenue},
       0x83,
       96},
      {"contact: les contacts tenus ne comptent pas",
       {.IdMode = 4, .Temporisation = 3, .Duree = 5},
       {ugaCourte, ugaTenue},
       0x83,
       26},
      {"contact: seulement des contacts tenus, sa propre durée",
       {.IdMode = 4, .Temporisation = 3, .Duree = 5},
       {ugaTenue},
       3,
       5},
      {"relais d'une UGA-IGH: sa propre durée",
       {.IdMode = 3, .Temporisation = 3, .Duree = 5},
       {igh},
       3,
       5},
      {"sirène d'une UGA-IGH", {.IdMode = 2, .Temporisation = 1, .Duree = 5}, {igh}, 0x81, 46},
      {"sirène d'une UGA d'une autre centrale: sa propre durée",
       {.IdMode = 2, .Temporisation = 3, .Duree = 5},
       {ugaAilleurs},
       3,
       5},
      {"sirène d'une UGA d'ici et d'une autre centrale",
       {.IdMode = 2, .Temporisation = 3, .Duree = 5},
       {ugaAilleurs, ugaCourte},
       0x83,
       26},
      {"DAS piloté par une fonction fil de l'eau seule",
       {.IdMode = 1, .Temporisation = 4, .Duree = 7},
       {masquee},
       0x84,
       7},
      {"DAS piloté par une fonction fil de l'eau et une autre",
       {.IdMode = 1, .Temporisation = 4, .Duree = 7},
       {masquee, das},
       4,
       7},
      {"DAS d'une fonction réarmée hors évacuation",
       {.IdMode = 1, .Temporisation = 4, .Duree = 7},
       {das, rearmee},
       0x84,
       7},
      {"DAS d'une fonction réarmée par une ligne de valeur 6",
       {.IdMode = 1, .Temporisation = 4, .Duree = 7},
       {rearmeeSix},
       0x84,
       7},
      {"DAS de fonctions montrées par un Nemro",
       {.IdMode = 1, .Temporisation = 5, .Duree = 7},
       montrees,
       5,
       7},
      {"relais de fonctions montrées par un Nemro",
       {.IdMode = 3, .Temporisation = 0, .Duree = 7},
       montrees,
       0,
       7},
      {"DAS d'une fonction montrée par un Nemro et réarmée",
       {.IdMode = 1, .Temporisation = 5, .Duree = 7},
       {montree, rearmee},
       0x85,
       7},
      {"entrée d'une fonction réarmée: rien",
       {.IdMode = 5, .Temporisation = 4, .Duree = 7},
       {rearmee},
       4,
       7},
      {"sortie système actif sur réarmement",
       {.IdMode = 14, .Temporisation = 2, .Duree = 7},
       {},
       0x82,
       7 + 128},
      {"sortie système actif sur alarme",
       {.IdMode = 16, .Temporisation = 2, .Duree = 7},
       {},
       0x82,
       7},
      {"entrée système", {.IdMode = 24, .Temporisation = 2, .Duree = 7}, {}, 2, 7},
  };
  // 18 cases fill five modules, four channels each; channel 5 is never used here.
  TKOVA* module = nullptr;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (i % 4 == 0) module = AjouterModule(cmsi, 1);
    TVoieTrans* voie = Voie(module, static_cast<int>(i % 4) + 1);
    Regler(voie, cas[i].Reglage);
    for (TAdresse* pilote : cas[i].Pilotes) voie->LierChargement(pilote);
    TMessagesCompil messages;
    const Octets bloc = Bloc(voie, -1, {}, messages);
    // Byte 2 is the delay, byte 3 the duration.
    EXPECT_EQ(bloc[2], cas[i].Retard) << cas[i].Nom;
    EXPECT_EQ(bloc[3], cas[i].Duree) << cas[i].Nom;
  }
}

// The link words: places in the compile list, a multi-link channel's number, a system code.
TEST_F(EnregModules, MotsDeLiens) {
  // The compiled panel is CMSI 2, so that an item of CMSI 1 comes first among a channel's links.
  TCMSI* autre = AjouterCMSI(1);
  TCMSI* cmsi = AjouterCMSI(2);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  TAdresse* f1 = FonctionDeType(rack, 1, 0);
  TAdresse* f2 = FonctionDeType(rack, 2, 0);
  TAdresse* f3 = FonctionDeType(rack, 3, 0);
  TAdresse* uga = AjouterUGA(rack, 5);
  TAdresse* ailleurs = FonctionDeType(AjouterRacksJusquA(autre, 2), 1, 0);
  const TListeCompil compil = ListeCompil(cmsi);
  // Places in the list: f1 1, f2 2, f3 3, uga 4; ailleurs is not in it.
  ASSERT_EQ(Elements(compil), (std::vector<TAdresse*>{f1, f2, f3, uga}));

  struct TCas {
    const char* Nom;
    TReglageVoie Reglage;
    std::vector<TAdresse*> Liens;
    int IndexCompil;
    Octets Mots;
  };
  // Words are written high byte first. A link off the list gives 0, and a UGA contact puts 0x20
  // before the place. Three links without an index give zeros; with an index, the number goes in
  // the second word and a contact's 0x20 moves there too. System channels give 0xC0 and a code set
  // by the mode (20 gives 6, 28 gives 21).
  const std::vector<TCas> cas = {
      {"un lien", {.IdMode = 1}, {f2}, -1, {0, 2, 0, 0}},
      {"deux liens", {.IdMode = 1}, {f1, f3}, -1, {0, 1, 0, 3}},
      {"le premier lié hors de la liste", {.IdMode = 1}, {ailleurs, f3}, -1, {0, 0, 0, 3}},
      {"contact auxiliaire", {.IdMode = 4}, {uga}, -1, {0x20, 4, 0, 0}},
      {"trois liens sans numéro", {.IdMode = 1}, {f1, f2, f3}, -1, {0, 0, 0, 0}},
      {"voie multi-liens", {.IdMode = 1}, {f1, f2, f3}, 6, {0, 0, 0, 6}},
      {"contact multi-liens", {.IdMode = 4}, {f1, f2, f3}, 7, {0, 0, 0x20, 7}},
      {"sortie système", {.IdMode = 20}, {}, -1, {0xC0, 6, 0, 0}},
      {"sortie système sur anomalie PS", {.IdMode = 30}, {}, -1, {0xC0, 10, 0, 0}},
      {"entrée système commande réarmement", {.IdMode = 23}, {}, -1, {0xC0, 16, 0, 0}},
      {"entrée système surveillance alimentation", {.IdMode = 28}, {}, -1, {0xC0, 21, 0, 0}},
  };
  // After the loop, module is the third one, with channels 1 to 3 used and channel 5 free.
  TKOVA* module = nullptr;
  for (std::size_t i = 0; i < cas.size(); ++i) {
    if (i % 4 == 0) module = AjouterModule(cmsi, 1);
    TVoieTrans* voie = Voie(module, static_cast<int>(i % 4) + 1);
    Regler(voie, cas[i].Reglage);
    for (TAdresse* lie : cas[i].Liens) voie->LierChargement(lie);
    TMessagesCompil messages;
    const Octets bloc = Bloc(voie, cas[i].IndexCompil, compil, messages);
    // Bytes 4 to 7 of a channel 1 to 4 block are its two link words.
    EXPECT_EQ(Octets(bloc.begin() + 4, bloc.end()), cas[i].Mots) << cas[i].Nom;
  }
  // Channel 5 has no delay and no duration: its words follow the field-module byte.
  TVoieTrans* cinquieme = Voie(module, 5);
  // Temporisation and Duree 9 must not appear: 37 is mode 8's code, then 0 field modules, then
  // words 1 and 3.
  Regler(cinquieme, {.IdMode = 8, .Temporisation = 9, .Duree = 9});
  cinquieme->LierChargement(f1);
  cinquieme->LierChargement(f3);
  TMessagesCompil messages;
  EXPECT_EQ(Bloc(cinquieme, -1, compil, messages), (Octets{37, 0, 0, 1, 0, 3}));
}

// A multi-link channel is numbered after the compile list in the module record; a channel with
// fewer links keeps the places of its items.
TEST_F(EnregModules, VoieMultiLiensNumeroteeApresLaListe) {
  TCMSI* cmsi = AjouterCMSI(1);
  TRack* rack = AjouterRacksJusquA(cmsi, 2);
  TAdresse* f1 = FonctionDeType(rack, 1, 0);
  TAdresse* f2 = FonctionDeType(rack, 2, 0);
  TAdresse* f3 = FonctionDeType(rack, 3, 0);
  // A multi-link channel on another module, listed first so that the tested channel is second in
  // the multi-link list.
  TVoieTrans* ailleurs = Voie(AjouterModule(cmsi, 1), 1);
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* simple = Voie(module, 1);
  TVoieTrans* multiple = Voie(module, 2);
  for (TVoieTrans* voie : {ailleurs, simple, multiple}) Regler(voie, {.IdMode = 1});
  for (TAdresse* f : {f1, f2, f3}) {
    ailleurs->Lier(f);
    multiple->Lier(f);
  }
  simple->Lier(f2);
  // nbFonctions 3 and multiple second in the list give it number 3 + 2 = 5 in its second word.
  // simple, with one link, keeps f2's place 2.
  const TSortie s = Ecrire(module, 1, 3, Liste({ailleurs, multiple}), ListeCompil(cmsi));
  // Skipping the module byte, these 16 bytes are the blocks of channels 1 and 2.
  EXPECT_EQ(Octets(s.Module.begin() + 1, s.Module.begin() + 17),
            (Octets{2, 0, 0, 0, 0, 2, 0, 0,     // function 2
                    2, 0, 0, 0, 0, 0, 0, 5}));  // F + its place 2
}

// Addresses at the edges of the channel table: 1 to 639 fit; 0 and 640 have no entry, and a
// channel in use says so.
TEST_F(EnregModules, TableJbusDesVoiesAuxBornes) {
  struct TCas {
    int Modbus;
    bool Utilisee;
    bool Entree;
  };
  // Each case gives channel 3's address, whether the channel is in use and whether the table gets
  // an entry for it.
  const TCas cas[] = {{1, true, true},
                      {639, true, true},
                      {0, true, false},
                      {640, true, false},
                      {640, false, false}};
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 1, 0);
  for (const TCas& c : cas) {
    // Each case gets a fresh module on bus 2, so the finding carries that module's number.
    TKOVA* module = AjouterModule(cmsi, 2);
    TVoieTrans* voie = Voie(module, 3);
    // The other channels take 301 to 305 so only channel 3 meets the bounds.
    for (int n = 1; n <= 5; ++n) FixerModbus(Voie(module, n), n == 3 ? c.Modbus : 300 + n);
    if (c.Utilisee) {
      Regler(voie, {.IdMode = 1});
      voie->LierChargement(fonction);
    }
    // Position 4 makes the table's module byte 5.
    const TSortie s = Ecrire(module, 4, 1, {}, ListeCompil(cmsi));
    TTableJbusVoies attendue{};
    for (int n : {1, 2, 4, 5}) {
      attendue[2 * (300 + n)] = 5;
      attendue[2 * (300 + n) + 1] = static_cast<std::uint8_t>(n);
    }
    if (c.Entree) {
      attendue[2 * c.Modbus] = 5;
      attendue[2 * c.Modbus + 1] = 3;
    }
    EXPECT_EQ(s.Table, attendue) << c.Modbus;
    // A finding appears only for a channel in use outside 1 to 639; 640 on an unused channel stays
    // silent.
    const TMessagesCompil attendus =
        c.Entree || !c.Utilisee
            ? TMessagesCompil{}
            : TMessagesCompil{"Voie 3 : adresse JBUS " + std::to_string(c.Modbus) +
                              " hors de la table (1 à 639) (BUS 2  KOVA " +
                              std::to_string(module->Numero) + ")"};
    EXPECT_EQ(s.Messages, attendus) << c.Modbus;
    // The record carries the address whatever the table holds.
    EXPECT_EQ(Octets(s.Voies.begin() + 28, s.Voies.begin() + 30), Mot(c.Modbus)) << c.Modbus;
  }
}

// An input or output without link is reported with its place; a channel not in use and a system
// channel are not.
TEST_F(EnregModules, VoieSansLienSignalee) {
  TCMSI* cmsi = AjouterCMSI(1);
  // This first module makes the tested one KOVA 2 in the findings.
  AjouterModule(cmsi, 3);
  TKOVA* module = AjouterModule(cmsi, 3);
  Regler(Voie(module, 1), {.IdMode = 1});
  Regler(Voie(module, 3), {.IdMode = 16});
  Regler(Voie(module, 4), {.IdMode = 25});
  Regler(Voie(module, 5), {.IdMode = 9});
  // Channel 1 (mode 1) and channel 5 (mode 9) need a link and have none. Channel 2 is not in use,
  // and channels 3 and 4 are system channels.
  const TSortie s = Ecrire(module, 0, 0, {}, {});
  const std::string texte = TexteMultiAnsi(175);
  EXPECT_EQ(s.Messages, (TMessagesCompil{"Voie 1" + texte + " (BUS 3  KOVA 2)",
                                         "Voie 5" + texte + " (BUS 3  KOVA 2)"}));
  // Checking the resource text itself means a changed text fails here, not only in the comparison
  // above.
  EXPECT_EQ(TexteMultiAnsi(175), " : aucune fonction associée");
}

// A channel missing from a damaged configuration keeps the record's places as a channel not in
// use.
TEST_F(EnregModules, VoieManquanteCommeNonUtilisee) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  // Destroying channels 5 and 4, then cutting Enfants to three, leaves a module that has only
  // channels 1 to 3.
  Voie(module, 5)->DetruireAdresse();
  Voie(module, 4)->DetruireAdresse();
  module->Enfants.resize(3);
  const TSortie s = Ecrire(module, 0, 0, {}, {});
  // The record keeps its full 41 bytes.
  EXPECT_EQ(s.Module.size(), 41u);
  // A missing channel writes ten zero bytes, address word included, while an unused channel that
  // exists writes its own address.
  EXPECT_EQ(s.Voies, Joindre({Octets(8, 0), Mot(1), Octets(8, 0), Mot(2), Octets(8, 0), Mot(3),
                              Octets(10, 0), Octets(10, 0)}));
}

// A channel in use whose row is missing still points past its own name, the one the compile
// writes for it, and carries its address.
TEST_F(EnregModules, VoieEnServiceSansLigneGardeSonNomEtSonAdresse) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = FonctionDeType(AjouterRacksJusquA(cmsi, 2), 1, 0);
  TKOVA* module = AjouterModule(cmsi, 1);
  TVoieTrans* voie = Voie(module, 2);
  // The kind is set and a function linked without Regler, so the channel is in use but has no row.
  voie->FixerGenre(gvSortie);
  voie->LierChargement(fonction);
  Nommer(voie, "Sans ligne");
  const TSortie s = Ecrire(module, 0, 1, {}, ListeCompil(cmsi), 100, 0);
  // Channel 2's record is at bytes 10 to 19: label at 100, sub-address 0, address 2.
  EXPECT_EQ(Octets(s.Voies.begin() + 10, s.Voies.begin() + 20),
            Joindre({Long(100), Long(0), Mot(2)}));
  // 111 = 100 + "Sans ligne" (10 bytes) + its zero byte.
  EXPECT_EQ(s.OffsetLibelle, 111);
  // Byte 5 is address 2's channel byte, 2 × 2 + 1.
  EXPECT_EQ(s.Table[5], 2);
}

// Section files that cannot be written fail the compile with one line each, however many
// records went to them.
TEST_F(EnregModules, EcritureImpossibleSignaleeUneFoisParFichier) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* premier = AjouterModule(cmsi, 1);
  TKOVA* second = AjouterModule(cmsi, 1);
  // This folder is never created, so both files in it fail to write.
  const auto absent = Dossier() / "absent";
  TFichier module(absent / "CompileConf.hex");
  TFichier runa(absent / "CompilRuna");
  TFichier voies(Section("CompilVoie"));
  TTableJbusVoies table{};
  TMessagesCompil messages;
  int libelle = 0, sousAdresse = 0;
  const TLecturesImage lectures(BaseConfig);
  // Return values are ignored; only the findings and the valid file are checked.
  premier->EcrireEnregistrement(0, module, runa, voies, libelle, sousAdresse, 0, {}, {}, table,
                                lectures, messages);
  second->EcrireEnregistrement(1, module, runa, voies, libelle, sousAdresse, 0, {}, {}, table,
                               lectures, messages);
  const auto ligne = [](const std::filesystem::path& chemin) {
    return "Écriture impossible : " + chemin.string() + " : le dossier de « " + chemin.string() +
           " » n'existe pas.";
  };
  // Each failing file is written twice, yet yields one line, in the order the files failed.
  EXPECT_EQ(messages, (TMessagesCompil{ligne(absent / "CompileConf.hex"),
                                       ligne(absent / "CompilRuna")}));
  // 100 = two modules × five channels × 10 bytes, written although the other two files failed.
  EXPECT_EQ(Contenu(voies).size(), 100u);
}

// Network type and class codes by equipment: CMSI 3/1, ECS 2/3, Nemro 6/1. A rack and the panel's
// first child return -1 for both.
TEST_F(EnregModules, CodesDesEquipementsDuReseau) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  // Nemros.front() needs the added Nemro, so a failed add stops the test here.
  ASSERT_TRUE(cmsi->AjouterNemro());
  const TAdresse* nemro = cmsi->Nemros.front();
  struct TCas {
    const TAdresse* Objet;
    int Type, Classe;
  };
  for (const TCas& c : {TCas{cmsi, 3, 1}, TCas{ecs, 2, 3}, TCas{nemro, 6, 1},
                        TCas{Rack(cmsi, 1), -1, -1}, TCas{cmsi->Enfants[0], -1, -1}}) {
    EXPECT_EQ(c.Objet->LireTypeReseau(), c.Type) << c.Objet->Type;
    EXPECT_EQ(c.Objet->LireClasseReseau(), c.Classe) << c.Objet->Type;
  }
}

}  // namespace
