// The rebuild of the tree from the database: the objects, their places, their kinds and links,
// the repairs written back, and rows that a hand-edited file may hold.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <fstream>
#include <functional>
#include <iterator>

#include "database/FichierProjet.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "platform/Ansi.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/ListeImages.h"
#include "ui/TNewConf.h"

namespace {

using namespace Installation;

// Every helper and check in this file reads and writes the one shared BaseConfig database; the
// name keeps the row-writing lambdas and the checks short.
FireBEmbed* Base() { return BaseConfig; }

// Counts the rows whose parent is this channel in the database, not in the tree. VoiesParGenre and
// UneLectureRateeNeSupprimeRien use it to see whether the open deleted a channel's field modules
// or kept them.
int NombreSousAdresses(int idVoie) { return CompterEnfants(Base(), idVoie); }

// QIcon values cannot be compared directly, so both overloads render to a 16-pixel QImage. The
// node's icon and the image list's icon then go through the same conversion and can be compared
// with ==.
QImage Image(const TAdresse* objet) { return objet->Noeud->icon(0).pixmap(16).toImage(); }
QImage Image(int index) { return IconeListe(index).pixmap(16).toImage(); }

// A row written as a hand-edited file would hold it.
void Ligne(int id, int parent, int numero, int type, int modbus = 0) {
  // The row goes straight into the adresse table without the Inserer helpers, so any id, parent,
  // number or type can be written, even -5 or a repeater under an ECS. The label is always
  // 'ligne'. A failing ASSERT returns from Ligne only, and the case's lambda goes on with its next
  // row.
  ASSERT_TRUE(ExecuterSql(Base(), "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, "
                                  "Libelle, MODBUS) VALUES (" +
                                      std::to_string(id) + "," + std::to_string(parent) + "," +
                                      std::to_string(numero) + "," + std::to_string(type) +
                                      ",'ligne'," + std::to_string(modbus) + ");"));
}

// Reads the whole file in binary mode, so the saved project files are compared byte for byte with
// no newline translation.
std::string Contenu(const std::filesystem::path& fichier) {
  std::ifstream source(fichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

// The rows of a case; the ids it needs to check are kept in Ids.
struct TIds {
  // Every field starts at 0. A case fills only the ids its own Verifier reads, and the rest stay
  // 0.
  int Cmsi = 0, Cmsi2 = 0, Ecs = 0, Rack = 0, Bus = 0, Module = 0, Voie = 0, Voie2 = 0, Objet = 0,
      Objet2 = 0, Nemro = 0;
};

// One entry of the parameterised test. Lignes writes the rows before the save, Verifier inspects
// the window after the open, and Signale sets how many messages the open must show.
struct TCasReconstruction {
  // Also the gtest name of the case, through the generator given to INSTANTIATE_TEST_SUITE_P. It
  // must be unique and made only of letters, digits and underscores.
  const char* Nom;
  std::function<void(TIds&)> Lignes;
  // Checks the window and the messages of the open.
  std::function<void(TForm1&, const TIds&, const std::vector<QString>&)> Verifier;
  // BasesModbusHorsLimites also sets this. There the one message reports out-of-range Modbus
  // bases, not skipped rows.
  bool Signale;  // skipped rows reported in one message
};

// Joins the window fixture to a case taken from Cas through GetParam.
class Reconstruction : public TestFenetre,
                       public ::testing::WithParamInterface<TCasReconstruction> {};

// Each case goes through a project file: written by our writer, opened from the file menu.
TEST_P(Reconstruction, ConstruitLArbreDepuisLeFichier) {
  // Order of the steps: the case's rows go into the database, the database is saved to cas.brn,
  // 000.sql is loaded back, and then cas.brn is opened. The open therefore starts from 000.sql and
  // not from the rows just written, so the rows reach the window only through the file.
  const TCasReconstruction& cas = GetParam();
  TIds ids;
  cas.Lignes(ids);
  ASSERT_TRUE(SauverFichierProjet(Base(), VersAnsi(Chemin("cas.brn"))));
  ASSERT_TRUE(ChargerFichierProjet(Base(), VersAnsi(Chemin("000.sql")), false, "1.04"));
  TForm1& fenetre = Fenetre();
  // Queued before the trigger: the open takes this path as the file the user chose.
  Utilisateur().Fichiers.push_back(Chemin("cas.brn"));

  // trigger runs the connected open slot before it returns, so every check below sees the finished
  // rebuild.
  fenetre.Ouvrir1->trigger();

  EXPECT_TRUE(fenetre.Enregistrer1->isEnabled());
  EXPECT_TRUE(fenetre.ConfigChargee);
  // ConfigSauvee is expected true after the open even in the cases where it writes repaired values
  // back to the database.
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  // The count must match before Verifier runs, so a Verifier that reads textes.at(0) only runs
  // when exactly one message exists.
  ASSERT_EQ(textes.size(), cas.Signale ? 1u : 0u);
  cas.Verifier(fenetre, ids, textes);
}

const TCasReconstruction Cas[] = {
    {"ConfigurationVide", [](TIds&) {},
     [](TForm1& f, const TIds&, const std::vector<QString>&) {
       // With no rows the tree is empty and both counters are 1. Rack3EnIndex7 shows CompteurCMSI
       // at 2 once CMSI 1 exists.
       EXPECT_EQ(f.TreeMateriel->topLevelItemCount(), 0);
       EXPECT_EQ(f.CompteurCMSI, 1);
       EXPECT_EQ(f.CompteurECS, 1);
     },
     false},
    {"UGAEnPlace5",
     [](TIds& i) {
       // Arguments are CMSI number 1 and slave address 2. The AdresseEsclave cases read that
       // second value back with LireModbusAdresse.
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       // Slot 5 of rack 2 as a UGA (the true) with Modbus address 7. LignesIgnoreesNommees shows
       // the second argument as the slot and the fourth as the rack number.
       i.Objet = InsererFonction(Base(), 5, i.Rack, 2, true, 7);
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>&) {
       TAdresse* rack = f.TabCMSI[0]->Enfants.at(EmplacementRack(2));
       ASSERT_NE(rack, nullptr);
       // A UGA at slot 5 covers slots 5 to 8, which are indexes 4 to 7. The rack's Enfants vector
       // therefore has 8 entries, and indexes 0 to 3 stay null.
       ASSERT_EQ(rack->Enfants.size(), 8u);
       for (int place = 0; place < 4; ++place) EXPECT_EQ(rack->Enfants[place], nullptr);
       TAdresse* uga = rack->Enfants[4];
       ASSERT_NE(uga, nullptr);
       EXPECT_EQ(uga->Type, tnUGA);
       EXPECT_EQ(uga->Identifiant, i.Objet);
       // The same UGA pointer fills all four slots, yet the rack gets only one tree node, as the
       // check below shows.
       for (int place = 5; place < 8; ++place) EXPECT_EQ(rack->Enfants[place], uga);
       EXPECT_EQ(rack->Noeud->childCount(), 1);
       // The pool: its seed, then the UGA's address.
       ASSERT_EQ(f.TabCMSI[0]->ModbusFonctions.Nombre(), 2);
       EXPECT_EQ(f.TabCMSI[0]->ModbusFonctions.Lire(1), 7);
     },
     false},
    {"FonctionEnPlace12",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       // Two functions, at slot 1 and slot 12. Each one takes a single slot.
       i.Objet = InsererFonction(Base(), 1, i.Rack, 2, false, 3);
       i.Objet2 = InsererFonction(Base(), 12, i.Rack, 2, false, 4);
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>&) {
       TAdresse* rack = f.TabCMSI[0]->Enfants.at(EmplacementRack(2));
       // The vector grows only to the highest filled slot, so 12 entries here, and the ten gaps
       // between the two functions are null.
       ASSERT_EQ(rack->Enfants.size(), 12u);
       EXPECT_EQ(rack->Enfants[0]->Identifiant, i.Objet);
       for (int place = 1; place < 11; ++place) EXPECT_EQ(rack->Enfants[place], nullptr);
       EXPECT_EQ(rack->Enfants[11]->Identifiant, i.Objet2);
       EXPECT_EQ(rack->Enfants[11]->Type, tnFonction);
     },
     false},
    {"Rack3EnIndex7",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       // Buses 1 to 4 take the CMSI's child indexes 0 to 3. Rack 3 then lands at index 7, with
       // indexes 4 to 6 empty.
       for (int bus = 1; bus <= 4; ++bus) InsererBus(Base(), bus, i.Cmsi);
       i.Rack = InsererRack(Base(), 3, i.Cmsi);
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>&) {
       const auto& enfants = f.TabCMSI[0]->Enfants;
       ASSERT_EQ(enfants.size(), 8u);
       for (int bus = 0; bus < 4; ++bus) EXPECT_EQ(enfants[bus]->Type, tnBus);
       for (int place = 4; place < 7; ++place) EXPECT_EQ(enfants[place], nullptr);
       EXPECT_EQ(enfants[7]->Identifiant, i.Rack);
       EXPECT_EQ(f.CompteurCMSI, 2);
     },
     false},
    {"RepeteurSousUnECSIgnore",
     [](TIds& i) {
       i.Ecs = InsererECS(Base(), 1, 1);
       // A repeater row (type 13) under an ECS, written by hand. The open builds no node for it
       // and reports it, but leaves the row in the database.
       Ligne(900, i.Ecs, 1, 13);
     },
     [](TForm1& f, const TIds&, const std::vector<QString>&) {
       ASSERT_NE(f.TabECS[0], nullptr);
       EXPECT_EQ(f.TabECS[0]->Noeud->childCount(), 0);
       EXPECT_EQ(LireTypeAdresse(Base(), 900), 13);  // the row stays
     },
     true},
    {"VoiesParGenre",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Bus = InsererBus(Base(), 1, i.Cmsi);
       // Module 1 on bus 1; 101 comes back as NumeroAffiche below.
       i.Module = InsererKOVA(Base(), 1, i.Bus, 101);
       i.Voie = InsererVoie(Base(), 1, i.Module, 20);
       InsererVoieTrans(Base(), i.Voie);
       // Gives the first channel mode 9, which the checks below see as a DM input (gvEntree,
       // stDM). The second channel gets no voietrans row at all.
       ASSERT_TRUE(ExecuterSql(Base(), "UPDATE voietrans SET IdMode = 9 WHERE IDVoieTrans = " +
                                           std::to_string(i.Voie) + ";"));
       // A field module with Modbus address 30 under the channel that has a mode. The one at 31
       // sits under the channel without a mode, and the open deletes it.
       InsererRuna(Base(), 1, i.Voie, "runa", 30);
       i.Voie2 = InsererVoie(Base(), 2, i.Module, 21);
       InsererRuna(Base(), 1, i.Voie2, "runa", 31);
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>&) {
       TAdresse* module = f.TabCMSI[0]->Enfants.at(0)->Enfants.at(0);
       EXPECT_EQ(module->NumeroAffiche, 101);
       auto* dm = static_cast<TVoieTrans*>(module->Enfants.at(0));
       EXPECT_EQ(dm->Genre, gvEntree);
       EXPECT_EQ(dm->SousType, stDM);
       EXPECT_EQ(Image(dm), Image(6));
       EXPECT_EQ(NombreSousAdresses(i.Voie), 1);
       auto* libre = static_cast<TVoieTrans*>(module->Enfants.at(1));
       EXPECT_EQ(libre->Genre, gvNonUtilisee);
       EXPECT_EQ(Image(libre), Image(5));
       EXPECT_EQ(NombreSousAdresses(i.Voie2), 0);
       // The pools hold what was found: the deleted sub-address is free again.
       const TCMSI* cmsi = f.TabCMSI[0];
       // Worked count: the seed plus channels 20 and 21 make 3 voies. The seed plus sub-address 30
       // make 2 sous-adresses, because 31 went with its deleted row.
       EXPECT_EQ(cmsi->ModbusVoies.Nombre(), 3);
       EXPECT_EQ(cmsi->ModbusSousAdresses.Nombre(), 2);
     },
     false},
    {"AdresseEsclaveCMSIReparee",
     [](TIds& i) {
       // The CMSI is written with slave address 0 and the ECS with 2. After the open the CMSI
       // holds 3, not 1, even though no panel uses 1.
       i.Cmsi = InsererCMSI(Base(), 1, 0);
       i.Ecs = InsererECS(Base(), 1, 2);
     },
     [](TForm1&, const TIds& i, const std::vector<QString>&) {
       // Built before the ECS, the CMSI still does not take the ECS's address.
       EXPECT_EQ(LireModbusAdresse(Base(), i.Cmsi), 3);
       EXPECT_EQ(LireModbusAdresse(Base(), i.Ecs), 2);
     },
     false},
    {"AdresseEsclaveECSReparee",
     [](TIds& i) {
       // CMSIs hold addresses 2 and 3, so the ECS's 0 becomes 1, the lowest address not in use.
       InsererCMSI(Base(), 1, 2);
       InsererCMSI(Base(), 2, 3);
       i.Ecs = InsererECS(Base(), 1, 0);
     },
     [](TForm1&, const TIds& i, const std::vector<QString>&) {
       EXPECT_EQ(LireModbusAdresse(Base(), i.Ecs), 1);
     },
     false},
    {"NumerosHorsLimitesEtDoublons",
     [](TIds& i) {
       // CMSI 1 and ECS 1 are sound rows. Of the hand-written rows after them, only the far id
       // 2000000000 is built: it appears as CMSI 3 in TabCMSI[2].
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Ecs = InsererECS(Base(), 1, 1);
       Ligne(900, 0, 6, 2, 5);          // CMSI 6
       Ligne(901, 0, 1, 2, 6);          // a second CMSI 1
       Ligne(902, i.Cmsi, 5, 5);        // bus 5
       Ligne(903, i.Cmsi, 31, 4);       // rack 31
       Ligne(906, i.Ecs, 2, 6);         // a module under an ECS
       Ligne(904, i.Ecs, 513, 9);       // zone 513
       Ligne(905, i.Ecs, 0, 9);         // zone 0
       Ligne(907, 0, 1, 9);             // a zone at the top
       Ligne(908, i.Cmsi, -3, 13);      // repeater -3
       Ligne(-5, 0, 2, 2, 7);           // an id no node can have
       Ligne(2000000000, 0, 3, 2, 8);   // a far id: CMSI 3 all the same
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>& textes) {
       // Three top-level nodes: CMSI 1, CMSI 3 and ECS 1. TabCMSI is indexed by CMSI number minus
       // one, so CMSI 1 is [0] and CMSI 3 is [2].
       EXPECT_EQ(f.TreeMateriel->topLevelItemCount(), 3);
       ASSERT_NE(f.TabCMSI[2], nullptr);
       EXPECT_EQ(f.TabCMSI[2]->Identifiant, 2000000000);
       EXPECT_EQ(f.TabCMSI[0]->Identifiant, i.Cmsi);
       // Neither the bus, the rack nor the repeater rows under CMSI 1, nor the module and zone
       // rows under ECS 1, became children.
       EXPECT_EQ(f.TabCMSI[0]->Enfants.size(), 0u);
       EXPECT_EQ(f.TabECS[0]->Enfants.size(), 0u);
       // Every rejected id, including the negative one, appears in the one message.
       for (const int id : {900, 901, 902, 903, 904, 905, 906, 907, 908, -5})
         EXPECT_TRUE(textes.at(0).contains(QString::number(id))) << id;
     },
     true},
    {"FonctionsHorsPlace",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       // Rack 1 holds only 4 slots, so a function at slot 5 on it is rejected.
       const int rack1 = InsererRack(Base(), 1, i.Cmsi);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       i.Objet = InsererFonction(Base(), 2, i.Rack, 2, false, 3);
       // Each of these five rows is rejected. The function already at slot 2 was inserted first
       // and keeps the slot. The duplicate at slot 2 is refused, and so is the UGA at slot 1,
       // whose four slots 1 to 4 would cover slot 2. The UGA at 30 would run to slot 33.
       for (const int id : {InsererFonction(Base(), 5, rack1, 1, false, 4),      // rack 1 has 4
                            InsererFonction(Base(), 33, i.Rack, 2, false, 5),    // beyond 32
                            InsererFonction(Base(), 30, i.Rack, 2, true, 6),     // UGA past 32
                            InsererFonction(Base(), 2, i.Rack, 2, false, 8),     // slot taken
                            InsererFonction(Base(), 1, i.Rack, 2, true, 9)})     // over slot 2
         ASSERT_GT(id, 0);
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>& textes) {
       TAdresse* rack = f.TabCMSI[0]->Enfants.at(EmplacementRack(2));
       // Only slot 2 is filled on rack 2, so Enfants has 2 entries, with the function at index 1.
       ASSERT_EQ(rack->Enfants.size(), 2u);
       EXPECT_EQ(rack->Enfants[1]->Identifiant, i.Objet);
       EXPECT_TRUE(f.TabCMSI[0]->Enfants.at(EmplacementRack(1))->Enfants.empty());
       // The heading, then one line per row left out.
       EXPECT_EQ(textes.at(0).count(QLatin1Char('\n')), 5);
     },
     true},
    {"LignesIgnoreesNommees",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Ecs = InsererECS(Base(), 1, 1);
       i.Bus = InsererBus(Base(), 1, i.Cmsi);
       i.Module = InsererKOVA(Base(), 1, i.Bus, 101);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       // Each row is rejected for a different reason. The expected texts below show how a row is
       // named: its kind and number, then each parent up to the panel, then its id.
       Ligne(900, i.Ecs, 600, 9);    // zone 600
       Ligne(901, i.Module, 6, 7);   // channel 6
       Ligne(902, i.Module, 1, 10);  // a sub-address under a module
       Ligne(903, i.Cmsi, 3, 12);    // a type no object is made of
       Ligne(904, 0, 11, 3);         // ECS 11
       i.Objet = InsererFonction(Base(), 31, i.Rack, 2, true, 5);    // a UGA past slot 32
       i.Objet2 = InsererFonction(Base(), 33, i.Rack, 2, false, 6);  // a function past slot 32
     },
     [](TForm1&, const TIds& i, const std::vector<QString>& textes) {
       // Split into lines. The first line must be the heading, and the remaining lines are sorted
       // on both sides, so the order of the report does not matter.
       QStringList lignes = textes.at(0).split(QLatin1Char('\n'));
       ASSERT_FALSE(lignes.isEmpty());
       EXPECT_EQ(lignes.takeFirst(),
                 QStringLiteral(u"Des lignes incohérentes de la configuration ont été ignorées :"));
       QStringList attendues{
           QStringLiteral(u"Zone 600 de l'ECS 1 (identifiant 900)"),
           QStringLiteral(u"Voie 6 du module 1 du bus 1 du CMSI 1 (identifiant 901)"),
           QStringLiteral(u"Sous-adresse 1 du module 1 du bus 1 du CMSI 1 (identifiant 902)"),
           QStringLiteral(u"Élément 3 de type 12 du CMSI 1 (identifiant 903)"),
           QStringLiteral(u"ECS 11 (identifiant 904)"),
           QStringLiteral(u"UGA 31 du rack 2 du CMSI 1 (identifiant %1)").arg(i.Objet),
           QStringLiteral(u"Fonction 33 du rack 2 du CMSI 1 (identifiant %1)").arg(i.Objet2)};
       lignes.sort();
       attendues.sort();
       EXPECT_EQ(lignes, attendues);
     },
     true},
    {"VingtLignesNommeesAuPlus",
     [](TIds& i) {
       i.Ecs = InsererECS(Base(), 1, 1);
       // 23 zones numbered 600 to 622, every one rejected.
       for (int n = 0; n < 23; ++n) Ligne(900 + n, i.Ecs, 600 + n, 9);
     },
     [](TForm1&, const TIds&, const std::vector<QString>& textes) {
       const QStringList lignes = textes.at(0).split(QLatin1Char('\n'));
       // 22 lines: the heading at index 0, twenty named rows at indexes 1 to 20, and the closing
       // count at index 21.
       ASSERT_EQ(lignes.size(), 22);
       EXPECT_TRUE(lignes[20].startsWith(QStringLiteral(u"Zone "))) << lignes[20].toStdString();
       // 23 rejected rows minus the 20 named ones leaves 3 counted in the last line.
       EXPECT_EQ(lignes[21], QStringLiteral("et 3 autres."));
     },
     true},
    {"LiensEtIdsAbsents",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       i.Objet = InsererFonction(Base(), 1, i.Rack, 2, false, 3);
       i.Objet2 = InsererFonction(Base(), 5, i.Rack, 2, true, 4);
       // Only this link joins two objects that exist and can take part in a scenario. The other
       // three, a missing target, a negative source and a rack as source, are dropped, and the
       // case expects no message for them.
       InsererLien(Base(), i.Objet, i.Objet2, 0);
       InsererLien(Base(), i.Objet, 99999, 0);
       InsererLien(Base(), -7, i.Objet, 0);
       InsererLien(Base(), i.Rack, i.Objet2, 0);  // a rack is no end of a scenario
     },
     [](TForm1& f, const TIds& i, const std::vector<QString>&) {
       TAdresse* rack = f.TabCMSI[0]->Enfants.at(EmplacementRack(2));
       auto* fonction = static_cast<TFonction*>(rack->Enfants.at(0));
       // The UGA at slot 5 sits at index 4.
       auto* uga = static_cast<TUGA*>(rack->Enfants.at(4));
       EXPECT_EQ(fonction->Identifiant, i.Objet);
       EXPECT_EQ(fonction->Sorties, std::vector<TAdresse*>{uga});
       EXPECT_TRUE(fonction->Entrees.empty());
       EXPECT_EQ(uga->Entrees, std::vector<TAdresse*>{fonction});
       EXPECT_TRUE(uga->Sorties.empty());
     },
     false},
    {"LiensDUnRepeteur",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Ecs = InsererECS(Base(), 1, 1);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       i.Objet = InsererFonction(Base(), 1, i.Rack, 2, false, 3);
       i.Objet2 = InsererZone(Base(), 1, i.Ecs);
       i.Nemro = InsererNemro(Base(), 1, i.Cmsi, 40);
       // The repeater's links go into its own Fonctions and Zones lists. The checks below show
       // that they do not appear in the Entrees or Sorties of the function or the zone.
       InsererLien(Base(), i.Nemro, i.Objet, 100);
       InsererLien(Base(), i.Nemro, i.Objet2, 101);
       InsererLien(Base(), i.Objet2, i.Objet, 0);
     },
     [](TForm1& f, const TIds&, const std::vector<QString>&) {
       TCMSI* cmsi = f.TabCMSI[0];
       ASSERT_EQ(cmsi->Nemros.size(), 1u);
       TNEMRO* nemro = cmsi->Nemros[0];
       // The function at slot 1 of rack 2 is index 0 of that rack.
       auto* fonction = static_cast<TFonction*>(cmsi->Enfants.at(EmplacementRack(2))->Enfants.at(0));
       auto* zone = static_cast<TZone*>(f.TabECS[0]->Enfants.at(0));
       EXPECT_EQ(nemro->Fonctions, std::vector<TAdresse*>{fonction});
       EXPECT_EQ(nemro->Zones, std::vector<TAdresse*>{zone});
       // The zone drives the function; the repeater is in neither's links.
       EXPECT_EQ(fonction->Entrees, std::vector<TAdresse*>{zone});
       EXPECT_TRUE(fonction->Sorties.empty());
       EXPECT_EQ(zone->Sorties, std::vector<TAdresse*>{fonction});
     },
     false},
    {"ModeDUnLienDeRepeteurRepete",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Ecs = InsererECS(Base(), 1, 1);
       i.Objet = InsererZone(Base(), 1, i.Ecs);
       i.Nemro = InsererNemro(Base(), 1, i.Cmsi, 40);
       // The same pair twice: the last row gives the mode, as a read of the pair does.
       InsererLien(Base(), i.Nemro, i.Objet, 101);
       // The zone appears once in Zones and in one filter, so the repeated pair does not make a
       // second entry.
       InsererLien(Base(), i.Nemro, i.Objet, 102);
     },
     [](TForm1& f, const TIds&, const std::vector<QString>&) {
       TNEMRO* nemro = f.TabCMSI[0]->Nemros.at(0);
       TAdresse* zone = f.TabECS[0]->Enfants.at(0);
       EXPECT_EQ(nemro->Zones, std::vector<TAdresse*>{zone});
       ASSERT_EQ(nemro->Filtres.size(), 1u);
       // With the mode taken from the second row, the zone lands in Locales and Voisines stays
       // empty.
       EXPECT_EQ(nemro->Filtres[0]->Locales, std::vector<TAdresse*>{zone});
       EXPECT_TRUE(nemro->Filtres[0]->Voisines.empty());
     },
     false},
    {"BasesModbusHorsLimites",
     [](TIds& i) {
       i.Cmsi = InsererCMSI(Base(), 1, 2);
       i.Rack = InsererRack(Base(), 2, i.Cmsi);
       i.Objet = InsererFonction(Base(), 1, i.Rack, 2, false, 3);
       // The function base is the lowest int, the channel base is 70000 and the sub-address base
       // is 500.
       ASSERT_TRUE(ExecuterSql(Base(), "UPDATE infobase SET BaseModbusFonction = -2147483648, "
                                       "BaseModbusVoie = 70000, BaseModbusSousAdresse = 500;"));
     },
     [](TForm1& f, const TIds&, const std::vector<QString>& textes) {
       // Out of range: the default, written back; in range: kept.
       const TInfoBase info = LireInfoBase(Base());
       // Read from the database after the open, so the default 1 was written back to infobase and
       // not only set in memory.
       EXPECT_EQ(info.BaseModbusFonction, 1);
       EXPECT_EQ(info.BaseModbusVoie, 1);
       EXPECT_EQ(info.BaseModbusSousAdresse, 500);
       EXPECT_EQ(BaseConfig->BaseModbusFonction, 1);
       EXPECT_EQ(BaseConfig->BaseModbusSousAdresse, 500);
       const TListe& pool = f.TabCMSI[0]->ModbusFonctions;
       ASSERT_EQ(pool.Nombre(), 2);
       // The pool starts with its seed 0, then holds the function's address 3.
       EXPECT_EQ(pool.Lire(0), 0);
       EXPECT_EQ(pool.Lire(1), 3);
       const QString rapport = textes.at(0);
       // The report names both rejected values and leaves out the kept 500.
       EXPECT_TRUE(rapport.contains(QStringLiteral("-2147483648"))) << rapport.toStdString();
       EXPECT_TRUE(rapport.contains(QStringLiteral("70000"))) << rapport.toStdString();
       EXPECT_FALSE(rapport.contains(QStringLiteral("500"))) << rapport.toStdString();
     },
     true},
};

// Naming each case by Nom gives test names such as
// Fenetre/Reconstruction.ConstruitLArbreDepuisLeFichier/UGAEnPlace5.
INSTANTIATE_TEST_SUITE_P(Fenetre, Reconstruction, ::testing::ValuesIn(Cas),
                         [](const ::testing::TestParamInfo<TCasReconstruction>& info) {
                           return info.param.Nom;
                         });

// A channel whose mode cannot be read keeps its field modules: only a channel known to have no
// mode loses them.
TEST_F(TestFenetre, UneLectureRateeNeSupprimeRien) {
  const int cmsi = InsererCMSI(Base(), 1, 2);
  const int module = InsererKOVA(Base(), 1, InsererBus(Base(), 1, cmsi), 101);
  const int voie = InsererVoie(Base(), 1, module, 20);
  InsererVoieTrans(Base(), voie);
  // There is no WHERE clause, but the channel above is the only voietrans row, so only its mode
  // changes.
  ASSERT_TRUE(ExecuterSql(Base(), "UPDATE voietrans SET IdMode = 9;"));
  InsererRuna(Base(), 1, voie, "runa", 30);
  // The mode's direction can no longer be read.
  ASSERT_TRUE(ExecuterSql(Base(), "DROP VIEW DUMPMODEDAS;"));
  ASSERT_TRUE(ExecuterSql(Base(), "ALTER TABLE modedas ALTER COLUMN ENTREESORTIE TO ES;"));
  TForm1& fenetre = Fenetre();

  // A rebuild straight from the database, with no file open before it.
  fenetre.ReconstruireDepuisBase();

  EXPECT_FALSE(Utilisateur().Prendre().empty());  // the read's own message
  // The field module under the channel is still there: the failed read did not count as a channel
  // with no mode.
  EXPECT_EQ(NombreSousAdresses(voie), 1);
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
}

TEST_F(TestFenetre, LaReconstructionOublieLAncienArbre) {
  InsererCMSI(Base(), 1, 2);
  TForm1& fenetre = Fenetre();
  fenetre.ReconstruireDepuisBase();
  // This node belongs to the tree that the second rebuild replaces. Every window field pointing at
  // it, or at its CMSI, must be cleared; otherwise the field would point into the old tree.
  QTreeWidgetItem* ancien = fenetre.TabCMSI[0]->Noeud;
  fenetre.NoeudSurvole = ancien;
  fenetre.NoeudClique = ancien;
  fenetre.NoeudAReselectionner = ancien;
  fenetre.ObjetManipule = fenetre.TabCMSI[0];
  fenetre.ObjetInsere = fenetre.TabCMSI[0];
  fenetre.Timer1->start();
  // Set false here so the check after the rebuild shows that the rebuild sets ConfigSauvee back to
  // true.
  BaseConfig->ConfigSauvee = false;

  fenetre.ReconstruireDepuisBase();

  EXPECT_EQ(fenetre.NoeudSurvole, nullptr);
  EXPECT_EQ(fenetre.NoeudClique, nullptr);
  EXPECT_EQ(fenetre.NoeudAReselectionner, nullptr);
  EXPECT_EQ(fenetre.ObjetManipule, nullptr);
  EXPECT_EQ(fenetre.ObjetInsere, nullptr);
  EXPECT_FALSE(fenetre.Timer1->isActive());
  EXPECT_TRUE(BaseConfig->ConfigSauvee);
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 1);
  // CompteurCMSI is 2 with CMSI 1 present, as it was after the first build.
  EXPECT_EQ(fenetre.CompteurCMSI, 2);
  // The last panel built is the current object.
  EXPECT_EQ(fenetre.ObjetCourant, fenetre.TabCMSI[0]);
}

// A failed open leaves the database with the empty configuration: the tree shows it too.
TEST_F(TestFenetre, UneOuvertureRateeLaisseLArbreAuPasDeLaBase) {
  InsererCMSI(Base(), 1, 2);
  TForm1& fenetre = Fenetre();
  fenetre.ReconstruireDepuisBase();
  ASSERT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 1);
  // This test writes no file named casse.brn, so the open fails.
  Utilisateur().Fichiers.push_back(Chemin("casse.brn"));

  fenetre.Ouvrir1->trigger();

  EXPECT_EQ(Utilisateur().PrendreTextes(),
            std::vector<QString>{QStringLiteral("Impossible de charger la configuration.")});
  // After the failure the tree, TabCMSI, the counter and the save action all match an empty
  // configuration, as the failed open leaves in the database.
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 0);
  EXPECT_EQ(fenetre.TabCMSI[0], nullptr);
  EXPECT_EQ(fenetre.CompteurCMSI, 1);
  EXPECT_FALSE(fenetre.Enregistrer1->isEnabled());
}

TEST_F(TestFenetre, LesConflitsDAdressesEsclavesGardentLeDialogueOuvert) {
  // CMSI 1 and ECS 2 share slave address 5, so every edit of the configuration runs into this
  // conflict.
  InsererCMSI(Base(), 1, 5);
  InsererECS(Base(), 2, 5);
  TForm1& fenetre = Fenetre();
  fenetre.ReconstruireDepuisBase();
  ASSERT_TRUE(InitialiserInfoBase(Base(), "Moi", "Usine", 0));
  // Two passes, reseau true then false. Each pass queues one dialog handler just before EditConf
  // triggers, and the handler fills and validates the dialog.
  for (const bool reseau : {true, false}) {
    Utilisateur().Dialogues.push_back([reseau](QDialog& dialogue) {
      // A cast to a reference throws std::bad_cast if some other dialog is shown; gtest reports
      // the throw as a failure of the test.
      auto& conf = dynamic_cast<TNewConf&>(dialogue);
      conf.TitreEdit->setText(QStringLiteral("Atelier"));
      conf.CheckBoxModeReseau->setChecked(reseau);
      conf.BtnValid->click();
      // Refused: still open, with the user's edits.
      EXPECT_EQ(conf.result(), reseau ? 0 : 1);
      EXPECT_EQ(conf.TitreEdit->text(), QStringLiteral("Atelier"));
      // This value is given back as the dialog's result.
      return conf.result();
    });
    fenetre.EditConf->trigger();
    EXPECT_EQ(LireInfoBase(Base()).NomConfig, reseau ? "Usine" : "Atelier");
    const auto textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), reseau ? 1u : 0u);
    if (reseau) {
      EXPECT_EQ(textes[0], QStringLiteral(u"L'adresse esclave de l'ECS n°2 et l'adresse esclave "
                                          u"du CMSI n°1 sont en conflits."));
    }
  }
}

TEST_F(TestFenetre, PremiereAdresseEsclaveLibre) {
  InsererCMSI(Base(), 1, 2);
  InsererCMSI(Base(), 3, 4);
  InsererECS(Base(), 1, 1);
  InsererECS(Base(), 4, 3);
  TForm1& fenetre = Fenetre();
  fenetre.ReconstruireDepuisBase();
  // Addresses 1 to 4 are taken (CMSIs at 2 and 4, ECSs at 1 and 3), so both calls give 5.
  EXPECT_EQ(fenetre.PremiereAdresseEsclaveLibre(true), 5);
  EXPECT_EQ(fenetre.PremiereAdresseEsclaveLibre(false), 5);
  // Only the database row changes, moving the ECS at address 1 to 7; the rebuilt objects are left
  // as they were. After this, false finds 1 free while true still answers 5.
  ASSERT_TRUE(ExecuterSql(Base(), "UPDATE adresse SET MODBUS = 7 WHERE IdType = 3 AND MODBUS = 1;"));
  EXPECT_EQ(fenetre.PremiereAdresseEsclaveLibre(false), 1);
  EXPECT_EQ(fenetre.PremiereAdresseEsclaveLibre(true), 5);
}

// A sound configuration comes back from its file unchanged: the rebuild repairs nothing and
// loses nothing, so the file written again is the same.
TEST_F(TestFenetre, EnregistrerRouvrirEnregistrerDonneLesMemesOctets) {
  ASSERT_TRUE(InitialiserInfoBase(Base(), "Moi", "Usine", 1));
  TForm1& fenetre = Fenetre();
  TCMSI* centrale = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  TRack* rack = AjouterRack(centrale);
  TNEMRO* nemro = AjouterNemro(centrale);
  TZone* zone = AjouterZone(ecs, 1);
  // Mode 9 set on channel 1 of module 1. After the reopen the channel's SousType must read as
  // stDM.
  FixerModeVoie(Voie(AjouterModule(centrale, 1), 1), 9);  // a channel saved by its dialog
  TAdresse* fonction = AjouterFonction(rack);
  AjouterUGA(rack);
  static_cast<TAdresse*>(zone)->Lier(fonction, true);
  static_cast<TAdresse*>(nemro)->Lier(zone, true);
  // Checks that the link row was written to the database; a value above -1 is taken as the row
  // existing.
  ASSERT_GT(LireProprietesLien(Base(), zone->Identifiant, fonction->Identifiant), -1);
  Utilisateur().Fichiers.push_back(Chemin("premier.brn"));
  ASSERT_TRUE(fenetre.Enregistrersous1Click());
  // Loads 000.sql back so that the reopen builds everything from premier.brn.
  ASSERT_TRUE(ChargerFichierProjet(Base(), VersAnsi(Chemin("000.sql")), false, "1.04"));
  Utilisateur().Fichiers.push_back(Chemin("premier.brn"));
  fenetre.Ouvrir1->trigger();
  ASSERT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 2);
  EXPECT_EQ(Voie(Module(CMSI(1), 1, 1), 1)->SousType, stDM);
  Utilisateur().Fichiers.push_back(Chemin("second.brn"));

  ASSERT_TRUE(fenetre.Enregistrersous1Click());

  // If the rebuild had changed or dropped anything, the second save would differ from the first.
  EXPECT_EQ(Contenu(Dossier() / "second.brn"), Contenu(Dossier() / "premier.brn"));
}

// A CMSI whose cmsi row is missing keeps its slave address and the addresses of its items: the
// row is recreated once, with the default options, and the open says so. Open, save, open, save
// gives the same file.
TEST_F(TestFenetre, UneCentraleSansSaLigneLaRetrouveUneFois) {
  const int cmsi = InsererCMSI(Base(), 1, 5);
  InsererECS(Base(), 1, 2);
  const int fonction = InsererFonction(Base(), 1, InsererRack(Base(), 2, cmsi), 2, false, 7);
  // Removes only the options row of the CMSI; its adresse row and its items stay.
  ASSERT_TRUE(ExecuterSql(Base(), "DELETE FROM cmsi WHERE IdCMSI = " + std::to_string(cmsi) + ";"));
  ASSERT_TRUE(SauverFichierProjet(Base(), VersAnsi(Chemin("sans.brn"))));
  ASSERT_TRUE(ChargerFichierProjet(Base(), VersAnsi(Chemin("000.sql")), false, "1.04"));
  TForm1& fenetre = Fenetre();
  const std::vector<std::string> fichiers = {"sans.brn", "premier.brn", "second.brn"};
  // Two passes: open sans.brn then save premier.brn, and open premier.brn then save second.brn.
  for (std::size_t i = 0; i + 1 < fichiers.size(); ++i) {
    SCOPED_TRACE(fichiers[i]);
    Utilisateur().Fichiers.push_back(Chemin(fichiers[i]));
    fenetre.Ouvrir1->trigger();

    EXPECT_EQ(LireModbusAdresse(Base(), cmsi), 5);
    EXPECT_EQ(LireModbusAdresse(Base(), fonction), 7);
    EXPECT_EQ(LireEntier(Base(), "SELECT COUNT(*) FROM cmsi;"), 1);
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    // Only the first open recreates the cmsi row and says so. The second open finds the row
    // already in premier.brn and shows no message.
    if (i == 0) {
      ASSERT_EQ(textes.size(), 1u);
      EXPECT_TRUE(textes[0].contains(QStringLiteral(u"Les options du CMSI n°1 manquaient")))
          << textes[0].toStdString();
    } else {
      EXPECT_TRUE(textes.empty());
    }
    Utilisateur().Fichiers.push_back(Chemin(fichiers[i + 1]));
    ASSERT_TRUE(fenetre.Enregistrersous1Click());
  }
  // Because the second open recreated nothing, second.brn is byte for byte equal to premier.brn.
  EXPECT_EQ(Contenu(Dossier() / "second.brn"), Contenu(Dossier() / "premier.brn"));
}

// A hostile file of 200,000 panels out of range: the open refuses every row in one box that names
// a hundred of them, and the window stays empty.
TEST_F(TestFenetre, UnFichierDeDeuxCentMilleLignesEstRefuseEnUneFois) {
  // Writes 200000 rows with ids 1 to 200000, each a CMSI numbered 9 at the top level. The
  // NumerosHorsLimitesEtDoublons case shows a CMSI numbered 6 is already rejected, and here every
  // row is rejected.
  ASSERT_TRUE(ExecuterSql(Base(),
                          "EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= 200000) DO "
                          "BEGIN INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, "
                          "MODBUS) VALUES (:i, 0, 9, 2, 'ligne', 0); i = i + 1; END END"));
  ASSERT_TRUE(SauverFichierProjet(Base(), VersAnsi(Chemin("hostile.brn"))));
  ASSERT_TRUE(ChargerFichierProjet(Base(), VersAnsi(Chemin("000.sql")), false, "1.04"));
  TForm1& fenetre = Fenetre();
  Utilisateur().Fichiers.push_back(Chemin("hostile.brn"));

  fenetre.Ouvrir1->trigger();

  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  // Twenty rows named, one a line, then the count of the others.
  EXPECT_EQ(textes[0].count(QLatin1Char('\n')), 21);
  // The rows are named in id order here, so the twentieth named row is id 20, and 200000 minus 20
  // leaves 199980 counted.
  EXPECT_TRUE(textes[0].endsWith(QStringLiteral("\nCMSI 9 (identifiant 20)\net 199980 autres.")))
      << textes[0].toStdString();
  EXPECT_EQ(fenetre.TreeMateriel->topLevelItemCount(), 0);
}

}  // namespace
