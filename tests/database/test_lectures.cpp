// Reads answered through the session's primitives: each on a present row and on a missing one.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "database/Lectures.h"
#include "database/LecturesImage.h"
#include "database/TIdTypeAdresse.h"
#include "database/TListe.h"
#include "tests/database/ConfigurationExemple.h"

namespace {

// Each test starts from the ConfigurationExemple rows, whose ids (Zone, Voie, Module and so on)
// are the fixture's members.
class Lectures : public ConfigurationExemple {
 protected:
  // Copies a TListe into a vector so that gtest can compare it and print it on failure.
  std::vector<int> Valeurs(const TListe& liste) {
    std::vector<int> valeurs;
    for (int i = 0; i < liste.Nombre(); ++i) valeurs.push_back(liste.Lire(i));
    return valeurs;
  }
};

// Every integer read returns the column for a row that exists and -1 when the id has no row in the
// table read. That id may be the Absent id or one of another kind, such as Ecs for a panel read.
TEST_F(Lectures, LesLecturesDEntiersDonnentLaValeurOuMoinsUn) {
  Executer("UPDATE cmsi SET OptionLogo = 2 WHERE IdCMSI = " + T(Cmsi) + ";");
  Executer("UPDATE ecs SET NumPort = 4 WHERE IdECS = " + T(Ecs) + ";");
  Executer("INSERT INTO voietrans(IDVoieTrans) VALUES (" + T(Voie) + ");");
  Executer("UPDATE voietrans SET IdMode = 2 WHERE IDVoieTrans = " + T(Voie) + ";");
  // One link row is added, with Zone as master and Fonction as slave and properties 4. The
  // reversed pair in the table below has no row, so direction counts.
  Executer("INSERT INTO matricage VALUES ('" + T(Zone) + "','" + T(Fonction) + "',4);");
  const int facette = LireEntier(BaseConfig, "select NUMFACETTE from typefonction where IDTypeFonction = 4;");
  const int a = Absent;
  const struct {
    const char* Nom;
    int Present, Attendu, SurAbsent;
  } cas[] = {
      {"LireTypeAdresse", LireTypeAdresse(BaseConfig, Runa), itaSousAdresse, LireTypeAdresse(BaseConfig, a)},
      {"LireNumeroAdresse", LireNumeroAdresse(BaseConfig, Bus), 2, LireNumeroAdresse(BaseConfig, a)},
      {"LireModbusAdresse", LireModbusAdresse(BaseConfig, Voie), 17, LireModbusAdresse(BaseConfig, a)},
      {"LireModbusEnfant", LireModbusEnfant(BaseConfig, Module, 5), 18, LireModbusEnfant(BaseConfig, Module, 6)},
      {"LireNumFacette", LireNumFacette(BaseConfig, Fonction), facette, LireNumFacette(BaseConfig, Voie)},
      {"LireOptionLogo", LireOptionLogo(BaseConfig, Cmsi), 2, LireOptionLogo(BaseConfig, Ecs)},
      {"LireNumPortECS", LireNumPortECS(BaseConfig, Ecs), 4, LireNumPortECS(BaseConfig, Cmsi)},
      {"LireProprietesLien", LireProprietesLien(BaseConfig, Zone, Fonction), 4,
       LireProprietesLien(BaseConfig, Fonction, Zone)},
      {"LireModeVoie", LireModeVoie(BaseConfig, Voie), 2, LireModeVoie(BaseConfig, Voie5)},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Present, c.Attendu) << c.Nom;
    EXPECT_EQ(c.SurAbsent, -1) << c.Nom;
  }
  EXPECT_NE(facette, -1);
}

TEST_F(Lectures, LesLecturesDeTexteDonnentLeTexteOuRien) {
  Executer("UPDATE cmsi SET ImageLogo = '1-2-255-' WHERE IdCMSI = " + T(Cmsi) + ";");
  Executer("INSERT INTO voietrans(IDVoieTrans) VALUES (" + T(Voie) + ");");
  Executer("UPDATE voietrans SET IdMode = 2, ModeSortie = 'emission' WHERE IDVoieTrans = " + T(Voie) + ";");
  // The label is compared byte for byte, single high byte included.
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, Runa), "l'entr\xE9" "e");
  EXPECT_EQ(LireLibelleAdresse(BaseConfig, Absent), "");
  EXPECT_EQ(LireImageLogo(BaseConfig, Cmsi), "1-2-255-");
  EXPECT_EQ(LireImageLogo(BaseConfig, AutreCmsi), "");
  // The channel's row sets only IdMode = 2, yet the read gives "sortie". Voie5 has no voietrans
  // row and gives an empty text.
  EXPECT_EQ(LireEntreeSortieVoie(BaseConfig, Voie), "sortie");
  EXPECT_EQ(LireEntreeSortieVoie(BaseConfig, Voie5), "");
  EXPECT_EQ(LireModeSortieVoie(BaseConfig, Voie), "emission");
  EXPECT_EQ(LireModeSortieVoie(BaseConfig, Voie5), "");
}

// Counts give 0, not -1, for an id with no rows.
TEST_F(Lectures, ComptesDesEnfantsEtDesModulesDeTerrain) {
  EXPECT_EQ(CompterEnfants(BaseConfig, Voie), 2);
  EXPECT_EQ(CompterEnfants(BaseConfig, Absent), 0);
  EXPECT_EQ(CompterSousAdressesBus(BaseConfig, Bus), 3);
  EXPECT_EQ(CompterSousAdressesBus(BaseConfig, Absent), 0);
}

TEST_F(Lectures, PlusGrandIdentifiantEtMoinsUnPourUneTableVide) {
  // Nemro holds the largest id in the example configuration, and an empty table gives -1.
  EXPECT_EQ(LireMaxIdAdresse(BaseConfig), Nemro);
  Executer("DELETE FROM adresse;");
  EXPECT_EQ(LireMaxIdAdresse(BaseConfig), -1);
}

TEST_F(Lectures, LaTemporisationDUneZoneEstVraieSaufAZero) {
  EXPECT_FALSE(LireTempoZone(BaseConfig, Zone));
  Executer("UPDATE zone SET Tempo = 1 WHERE IdZone = " + T(Zone) + ";");
  EXPECT_TRUE(LireTempoZone(BaseConfig, Zone));
  // A missing zone reads as true, unlike the integer reads, which give -1.
  EXPECT_TRUE(LireTempoZone(BaseConfig, Absent));
}

TEST_F(Lectures, NumeroDuModuleParSaLigneOuParSonAdresse) {
  EXPECT_EQ(LireNumeroKOVA(BaseConfig, Module), 203);
  Executer("DELETE FROM KOVA;");
  // With the KOVA rows gone, the module's number falls back to 3 from its address row. An id with
  // no address row gives -1.
  EXPECT_EQ(LireNumeroKOVA(BaseConfig, Module), 3);
  EXPECT_EQ(LireNumeroKOVA(BaseConfig, Absent), -1);
}

TEST_F(Lectures, LesListesDEnfantsSontVideesPuisRemplies) {
  TListe liste;
  // The 777 is there to show that each read empties the list before filling it.
  liste.Ajouter(777);
  LireIdsEnfants(BaseConfig, Module, &liste);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{Voie, Voie5}));
  // A missing parent leaves the list empty, not as it was.
  LireIdsEnfants(BaseConfig, Absent, &liste);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{});

  ChercherEnfant(BaseConfig, Module, Voie5, &liste);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{Voie5});
  // Voie5 is a child of Module but not of Bus, so this search finds nothing.
  ChercherEnfant(BaseConfig, Bus, Voie5, &liste);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{});

  // Labels in number order, whatever the order the rows were added in.
  Creer("select ID_FONCTION from INSERT_FONCTION(1," + T(Rack) + ",'premi\xE8re',4,0,14,0);");
  std::vector<std::string> libelles{"ancien"};
  LireLibellesEnfants(BaseConfig, Rack, libelles);
  EXPECT_EQ(libelles, (std::vector<std::string>{"premi\xE8re", "Fonction", "UGA"}));
  // A missing parent empties the vector, "ancien" included, in the same way.
  LireLibellesEnfants(BaseConfig, Absent, libelles);
  EXPECT_TRUE(libelles.empty());
}

TEST_F(Lectures, ListesDeLiensParValeurDeProprietes) {
  // Four link rows are added: Zone to Fonction (0), Zone to Uga (4), Fonction to Uga (0) and Voie
  // to Fonction (0).
  for (const auto& [maitre, esclave, proprietes] :
       {std::tuple{Zone, Fonction, 0}, {Zone, Uga, 4}, {Fonction, Uga, 0}, {Voie, Fonction, 0}})
    Executer("INSERT INTO matricage VALUES ('" + T(maitre) + "','" + T(esclave) + "'," + T(proprietes) + ");");
  TListe liste;
  // A properties value of -1 matches any row, while 0 matches only rows whose properties are 0.
  // Uga masters nothing, so its list is empty.
  LireEsclaves(BaseConfig, Zone, &liste, -1);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{Fonction, Uga}));
  LireEsclaves(BaseConfig, Zone, &liste, 0);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{Fonction});
  LireEsclaves(BaseConfig, Uga, &liste, -1);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{});
  LireMaitres(BaseConfig, Fonction, &liste, -1);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{Zone, Voie}));
  LireMaitres(BaseConfig, Uga, &liste, 4);
  EXPECT_EQ(Valeurs(liste), std::vector<int>{Zone});
}

// A bit read as a bit, a kind read without the bits beside it.
TEST_F(Lectures, ListesDeLiensParMasqueDeProprietes) {
  for (const auto& [maitre, esclave, proprietes] :
       {std::tuple{Zone, Fonction, 4}, {Voie, Fonction, 6}, {Uga, Fonction, 2}, {Rack, Fonction, 0},
        {Fonction, Zone, 2}, {Fonction, Voie, 6}, {Fonction, Uga, 1}, {Fonction, Rack, 5}})
    Executer("INSERT INTO matricage VALUES ('" + T(maitre) + "','" + T(esclave) + "'," + T(proprietes) + ");");
  TListe liste;
  // The masters by mask are read as the compile reads them, every row at once.
  const TLecturesImage lectures(BaseConfig);
  // Masters of Fonction with properties & 4 == 4: Zone (4) and Voie (6) pass, while Uga (2) and
  // Rack (0) do not.
  EXPECT_EQ(lectures.Maitres(Fonction, 4, 4), (std::vector<int>{Zone, Voie}));
  // Slaves of Fonction are masked with ~4, which clears bit 4: Zone 2→2, Voie 6→2, Uga 1→1 and
  // Rack 5→1. So value 2 picks Zone and Voie, and value 1 picks Uga and Rack.
  LireEsclavesMasque(BaseConfig, Fonction, &liste, ~4, 2);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{Zone, Voie}));
  LireEsclavesMasque(BaseConfig, Fonction, &liste, ~4, 1);
  EXPECT_EQ(Valeurs(liste), (std::vector<int>{Uga, Rack}));
  EXPECT_EQ(lectures.Maitres(Absent, 4, 4), std::vector<int>{});
}

TEST_F(Lectures, NomsDesTypesDeFonctionDansLOrdreDesIdentifiants) {
  std::vector<std::string> noms;
  LireNomsTypesFonction(BaseConfig, noms);
  std::vector<std::string> attendus;
  LireListeTextes(BaseConfig, "select NOMTYPEFONCTION from typefonction order by IDTypeFonction;", attendus);
  EXPECT_EQ(noms, attendus);
  // The example base holds 12 function types, so equality with the SQL list is not met by two
  // empty lists.
  EXPECT_EQ(noms.size(), 12u);
}

using Chemin = std::array<int, 6>;

// Flattens the path into an array so that the six fields compare and print in one expression.
Chemin Champs(const TCheminAdresse& c) {
  return {c.Racine, c.Centrale, c.Groupe, c.Module, c.Element, c.SousAdresse};
}

TEST_F(Lectures, NumerosDuCheminJusquAuPanneau) {
  const struct {
    const char* Nom;
    int Id;
    Chemin Attendu;
  } cas[] = {
      {"sub-address", Runa, {0, 1, 2, 3, 4, 6}},
      {"channel", Voie5, {0, 1, 2, 3, 5, 0}},
      {"UGA", Uga, {0, 1, 5, 0, 5, 0}},
      {"zone", Zone, {0, 3, 7, 0, 0, 0}},
      {"repeater", Nemro, {0, 1, 0, 0, 0, 0}},
      {"missing", Absent, {0, 0, 0, 0, 0, 0}},
  };
  // A missing id gives a path of all zeros.
  for (const auto& c : cas) EXPECT_EQ(Champs(LireCheminAdresse(BaseConfig, c.Id)), c.Attendu) << c.Nom;
  // A root level above the panel is walked too.
  Executer("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType) VALUES (50000, 0, 9, 1);");
  Executer("UPDATE adresse SET Parent = 50000 WHERE IDAdresse = " + T(Cmsi) + ";");
  EXPECT_EQ(Champs(LireCheminAdresse(BaseConfig, Fonction)), (Chemin{9, 1, 5, 0, 2, 0}));
}

// Parents that loop (a damaged file) must not hang the walk.
TEST_F(Lectures, LeCheminSArreteSurUneBoucleDeParents) {
  // Making Cmsi a child of Runa closes a loop. The walk still returns the same path as before.
  Executer("UPDATE adresse SET Parent = " + T(Runa) + " WHERE IDAdresse = " + T(Cmsi) + ";");
  EXPECT_EQ(Champs(LireCheminAdresse(BaseConfig, Runa)), (Chemin{0, 1, 2, 3, 4, 6}));
  // A row that is its own parent yields only its own number, 4, in the Element slot.
  Executer("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType) VALUES (60000, 60000, 4, 7);");
  EXPECT_EQ(Champs(LireCheminAdresse(BaseConfig, 60000)), (Chemin{0, 0, 0, 0, 4, 0}));
}

}  // namespace
