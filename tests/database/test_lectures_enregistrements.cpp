// Record reads: every column lands in its own field (distinct values catch a swap), a missing
// row gives the not-found marker, and a database error reaches the caller.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "database/Lectures.h"
#include "tests/database/ConfigurationExemple.h"

namespace {

// Adds nothing to ConfigurationExemple. It only names the suite.
class LecturesEnregistrements : public ConfigurationExemple {};

TEST_F(LecturesEnregistrements, LigneDeFonction) {
  Executer("UPDATE fonction SET NumInterdiction = 3, Synthese = 1, Mirroir = 5, Duree = 6, "
           "Temporisation = 7, ComUGA = 1, FDO = 1, FLAG = 9 WHERE IDFonction = " + T(Fonction) + ";");
  const TInfoFonct f = LireInfoFonct(BaseConfig, Fonction);
  // Adresse 2 and MODBUS 12 come from the example rows, not from the UPDATE.
  EXPECT_EQ(std::vector<int>({f.Adresse, f.IDTypeFonction, f.NumInterdiction, f.Synthese,
                              f.Mirroir, f.Duree, f.Temporisation, f.ComUGA, f.FDO, f.MODBUS, f.FLAG}),
            std::vector<int>({2, 4, 3, 1, 5, 6, 7, 1, 1, 12, 9}));
  EXPECT_EQ(f.Libelle, "Fonction");

  // Voie has no fonction row. Adresse -1 marks the record as not found, and the other fields keep
  // their defaults.
  const TInfoFonct absente = LireInfoFonct(BaseConfig, Voie);
  EXPECT_EQ(absente.Adresse, -1);
  EXPECT_EQ(absente.IDTypeFonction, 0);
  EXPECT_EQ(absente.Libelle, "");
}

// The read of one panel and the read of them all fill each field from the same column.
TEST_F(LecturesEnregistrements, LigneDeCMSI) {
  Executer("UPDATE cmsi SET Sortie12 = 1, BlocETEhiver = 3, CodNiv2 = 'ABCD', CodNiv3 = 'DCBA', "
           "OptionLogo = 4, ImageLogo = '255-0-', MaskDgt = 5, MaskAno = 6 WHERE IdCMSI = " + T(Cmsi) + ";");
  // The modbus value is passed in because the single read gives 2 while the read of all panels
  // gives 0.
  const auto verifier = [this](const TInfoCMSI& c, int modbus) {
    EXPECT_EQ(std::vector<int>({c.IdCMSI, c.Sortie12, c.BlocETEhiver, c.OptionLogo, c.MaskDgt,
                                c.MaskAno, c.MODBUS}),
              std::vector<int>({Cmsi, 1, 3, 4, 5, 6, modbus}));
    EXPECT_EQ(std::vector<std::string>({c.CodNiv2, c.CodNiv3, c.ImageLogo}),
              std::vector<std::string>({"ABCD", "DCBA", "255-0-"}));
  };
  verifier(LireInfoCMSI(BaseConfig, Cmsi), 2);
  // The read of all panels is keyed by id and holds only panels, so Ecs is absent from it.
  const auto toutes = LireInfosCMSI(BaseConfig);
  ASSERT_EQ(toutes.count(Cmsi), 1u);
  verifier(toutes.at(Cmsi), 0);
  EXPECT_EQ(toutes.count(Ecs), 0u);
  EXPECT_EQ(LireInfoCMSI(BaseConfig, Ecs).IdCMSI, -1);
}

TEST_F(LecturesEnregistrements, LigneDeVoieEtVoieJamaisEnregistree) {
  // A channel with no voietrans row gives IDVoieTrans -1. Its MODBUS and Libelle stay empty too,
  // although its address row exists.
  const TInfoVoie jamais = LireInfoVoie(BaseConfig, Voie);
  EXPECT_EQ(jamais.IDVoieTrans, -1);
  EXPECT_EQ(std::vector<int>({jamais.IdMode, jamais.MODBUS, jamais.NbRuna}), std::vector<int>({0, 0, 0}));
  EXPECT_EQ(jamais.Libelle + jamais.TypeAdr + jamais.ModeSortie, "");

  Executer("INSERT INTO voietrans(IDVoieTrans) VALUES (" + T(Voie) + ");");
  Executer("UPDATE voietrans SET IdMode = 11, TypeAdr = 'holv212', EntreeNO = 1, Duree = 12, "
           "Temporisation = 13, Reboucle = 1, ModeSortie = 'impulsionnel', Filtrage = 3, NbRuna = 2, "
           "ModeConfig = 14 WHERE IDVoieTrans = " + T(Voie) + ";");
  const TInfoVoie v = LireInfoVoie(BaseConfig, Voie);
  // MODBUS 17 and the label come from the channel's address row, the rest from the voietrans row.
  EXPECT_EQ(std::vector<int>({v.IDVoieTrans, v.IdMode, v.EntreeNO, v.Duree, v.Temporisation,
                              v.Reboucle, v.Filtrage, v.NbRuna, v.ModeConfig, v.MODBUS}),
            std::vector<int>({Voie, 11, 1, 12, 13, 1, 3, 2, 14, 17}));
  EXPECT_EQ(std::vector<std::string>({v.TypeAdr, v.ModeSortie, v.Libelle}),
            std::vector<std::string>({"holv212", "impulsionnel", "Voie-n\xB0" "4"}));
}

TEST_F(LecturesEnregistrements, LigneDeZone) {
  Executer("UPDATE zone SET Tempo = 1, NoBlocage = 0 WHERE IdZone = " + T(Zone) + ";");
  TInfoZone z = LireInfoZone(BaseConfig, Zone);
  EXPECT_TRUE(z.Tempo);
  EXPECT_FALSE(z.NoBlocage);
  EXPECT_EQ(z.Libelle, "Zone-n\xB0" "7");
  // Both flags are flipped the other way so that a swap of the two columns would show.
  Executer("UPDATE zone SET Tempo = 0, NoBlocage = 1 WHERE IdZone = " + T(Zone) + ";");
  z = LireInfoZone(BaseConfig, Zone);
  EXPECT_FALSE(z.Tempo);
  EXPECT_TRUE(z.NoBlocage);

  // A missing zone gives false flags, an empty label and Reserve 0.
  const TInfoZone absente = LireInfoZone(BaseConfig, Absent);
  EXPECT_FALSE(absente.Tempo || absente.NoBlocage);
  EXPECT_EQ(absente.Libelle, "");
  EXPECT_EQ(absente.Reserve, 0);
}

TEST_F(LecturesEnregistrements, LigneDeNemroChaqueIndicateurDansSonChamp) {
  // Every other flag set, so that a shifted column shows.
  Executer("UPDATE Nemro SET STOP_SON_TO_ECS = 1, REARM_TO_CMSI = 1, ACCEPT_STOP_SON_DGT = 1, "
           "BUZZ_ON_ALARM = 1, BUZZ_ONLY_LOCAL_ZONE = 1, CODENIV2 = 'AB', CODENIV3 = 'CD' "
           "WHERE IdNemro = " + T(Nemro) + ";");
  const TInfoNemro n = LireInfoNemro(BaseConfig, Nemro);
  EXPECT_EQ(std::vector<bool>({n.STOP_SON_TO_ECS, n.REARM_TO_ECS, n.STOP_SON_TO_CMSI, n.REARM_TO_CMSI,
                               n.ACCEPT_STOP_SON_DGT, n.ACCEPT_STOP_SON_AL, n.BUZZ_ON_ALARM,
                               n.BUZZ_ON_FAULT, n.BUZZ_ONLY_LOCAL_ZONE, n.SHOW_UNLOCAL_FAULT}),
            std::vector<bool>({true, false, false, true, true, false, true, false, true, false}));
  EXPECT_EQ(std::vector<int>({n.IdNemro, n.Adresse, n.MODBUS}), std::vector<int>({Nemro, 2, 40}));
  EXPECT_EQ(std::vector<std::string>({n.Libelle, n.CODENIV2, n.CODENIV3}),
            std::vector<std::string>({"Nemro 2", "AB", "CD"}));
  // Cmsi has no Nemro row, so the record is marked as not found.
  EXPECT_EQ(LireInfoNemro(BaseConfig, Cmsi).IdNemro, -1);
}

TEST_F(LecturesEnregistrements, PortEtAdresseEsclaveDUnECS) {
  Executer("UPDATE ecs SET NumPort = 4 WHERE IdECS = " + T(Ecs) + ";");
  const TInfoPortECS e = LirePortModbusECS(BaseConfig, Ecs);
  EXPECT_EQ(e.NumPort, 4);
  EXPECT_EQ(e.MODBUS, 7);
  // The ECS port read gives 0 for both fields on a missing row, not -1.
  const TInfoPortECS absent = LirePortModbusECS(BaseConfig, Cmsi);
  EXPECT_EQ(absent.NumPort, 0);
  EXPECT_EQ(absent.MODBUS, 0);
}

// The error is not shown: it reaches the caller, and the session still works afterwards.
TEST_F(LecturesEnregistrements, UneErreurDeLaBaseRemonteALAppelant) {
  Executer("DROP VIEW DUMPFCT;");
  // Without the FDO column, the function record read fails with fb::Error instead of returning a
  // record.
  Executer("ALTER TABLE fonction DROP FDO;");
  EXPECT_THROW(LireInfoFonct(BaseConfig, Fonction), fb::Error);
  // A plain read on the same session still answers afterwards.
  EXPECT_EQ(LireNumeroAdresse(BaseConfig, Fonction), 2);
}

TEST_F(LecturesEnregistrements, ModesDUneSorteDansLOrdreDesIdentifiantsDesLaPremiereFiche) {
  Executer("UPDATE modedas SET Voie5 = 0 WHERE IDModeDas IN (6, 9);");
  TTableModesDas table{};
  // With the last argument true, modes 6 and 9, whose Voie5 was just set to 0, are left out. The
  // ids come in order, and the slots beyond them stay 0.
  LireModesDas(BaseConfig, "entree", table, true);
  std::vector<int> ids;
  for (const TmodeDas& mode : table) ids.push_back(mode.IDModeDas);
  std::vector<int> attendus{5, 7, 8, 10, 11, 12, 13};
  attendus.resize(NbModesDas, 0);
  EXPECT_EQ(ids, attendus);
  EXPECT_EQ(table[0].NomMode, "Controle Position adressable");

  table = {};
  // With false, slot 1 holds mode 2, with NomCourt in Colonne3. Slot 4 stays empty.
  LireModesDas(BaseConfig, "sortie", table, false);
  EXPECT_EQ(table[1].IDModeDas, 2);
  EXPECT_EQ(table[1].NomMode, "Sir\xE8ne");
  EXPECT_EQ(table[1].Colonne3,
            LireTexte(BaseConfig, "select NomCourt from modedas where IDModeDas = 2;"));
  EXPECT_EQ(table[1].Colonne4, 1);
  EXPECT_EQ(table[4].IDModeDas, 0);

  table = {};
  // With true, no "sortie" mode is kept, so slot 0 stays empty.
  LireModesDas(BaseConfig, "sortie", table, true);
  EXPECT_EQ(table[0].IDModeDas, 0);
}

// More modes of one kind than the table holds: the first 35 by id, nothing written beyond.
TEST_F(LecturesEnregistrements, TrenteCinqModesAuPlusSontGardes) {
  // Forty "systeme" modes, ids 101 to 140, are added after the existing ones.
  for (int id = 101; id <= 140; ++id)
    Executer("INSERT INTO modedas VALUES (" + T(id) + ", 'mode " + T(id) + "', '', 0, 'systeme', 0);");
  const int existants = LireEntier(BaseConfig, "select count(*) from modedas where ENTREESORTIE = 'systeme' and IDModeDas < 100;");
  TTableModesDas table{};
  LireModesDas(BaseConfig, "systeme", table, false);
  EXPECT_EQ(table[0].IDModeDas, 14);
  // The existing modes fill the first slots and the new ones fill the rest. If existants were 5,
  // the slots 5 to 34 would hold ids 101 to 130, and 130 = 101 + 35 - 5 - 1.
  EXPECT_EQ(table[NbModesDas - 1].IDModeDas, 101 + NbModesDas - existants - 1);
}

TEST_F(LecturesEnregistrements, EnfantsDansLOrdreDesNumerosJusquALaCapacite) {
  // The bus holds module 3; 40 more, numbered 4 to 43, are added in a scrambled order.
  auto libelle = [](int numero) { return "module " + std::string(30, 'x') + T(numero); };
  for (int i = 0; i < 40; ++i) {
    // Because 17 and 40 share no factor, i = 0..39 gives each number from 4 to 43 once: 4, 21, 38,
    // 15 and so on.
    const int numero = (i * 17) % 40 + 4;
    Creer("select ID_KOVA from INSERT_KOVA(" + T(numero) + "," + T(Bus) + ",'" + libelle(numero) + "',0);");
  }
  std::array<TEnfantAdresse, 32> table{};
  // The return value is the count written, capped at the table's 32 slots. Slot 0 holds module 3,
  // and slot i holds number i + 3.
  EXPECT_EQ(LireEnfantsAdresse(BaseConfig, Bus, table), 32);
  EXPECT_EQ(table[0].IdAdresse, Module);
  for (int i = 1; i < 32; ++i) {
    EXPECT_EQ(table[i].Adresse, i + 3);
    EXPECT_EQ(table[i].Libelle, libelle(i + 3));
  }
  std::vector<TEnfantAdresse> sousAdresses(3);
  // The channel has two sub-addresses, so only two of the three slots are written. Slot 2 keeps
  // its default id of 0.
  EXPECT_EQ(LireEnfantsAdresse(BaseConfig, Voie, sousAdresses), 2);
  EXPECT_EQ(sousAdresses[0].Libelle, "l'entr\xE9" "e");
  EXPECT_EQ(sousAdresses[0].IdAdresse, Runa);
  EXPECT_EQ(sousAdresses[0].Modbus, 9);
  EXPECT_EQ(sousAdresses[1].Adresse, 7);
  EXPECT_EQ(sousAdresses[2].IdAdresse, 0);
  EXPECT_EQ(LireEnfantsAdresse(BaseConfig, Absent, sousAdresses), 0);
}

}  // namespace
