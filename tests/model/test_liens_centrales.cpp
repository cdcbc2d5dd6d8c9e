// A channel is linked only with the functions and UGAs of its own panel: a drop that would join
// two panels is refused, and a module or an item moved to another panel leaves the links it
// cannot keep, once the user agrees.
#include <gtest/gtest.h>

#include <QTreeWidget>

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Liens.h"
#include "tests/commun/InteractionScriptee.h"
#include "tests/model/AvecInstallation.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

// CMSI 1: functions a (type 2) and b (type 0) in rack 2, module m on bus 1 whose channel 1 (a
// DM input) a reads and whose channel 2 (a DAS output) b drives. CMSI 2: function c (type 0) in
// rack 2, which drives m's channel 3 (a DAS output) through a row an older file holds.
class LiensCentrales : public AvecInstallation {
 protected:
  void SetUp() override {
    AvecInstallation::SetUp();
    TCMSI* un = NouvelleCMSI(1, 2);
    TCMSI* deux = NouvelleCMSI(2, 2);
    FonctionDeType(Rack(un, 2), 1, 2);
    FonctionDeType(Rack(un, 2), 2, 0);
    TAdresse* ailleurs = FonctionDeType(Rack(deux, 2), 1, 0);
    TKOVA* module = AjouterModule(un, 1);
    FixerModeVoie(Voie(module, 1), 9);
    FixerModeVoie(Voie(module, 2), 1);
    FixerModeVoie(Voie(module, 3), 1);
    InsererLien(BaseConfig, ailleurs->Identifiant, Voie(module, 3)->Identifiant, lsSimple);
    Reconstruire();
    Lire();
    V1->Lier(A);
    V2->Lier(B);
    ASSERT_EQ(V1->Liens, std::vector<TAdresse*>{A});
    ASSERT_EQ(V2->Liens, std::vector<TAdresse*>{B});
    ASSERT_EQ(V3->Liens, std::vector<TAdresse*>{C});
  }

  // The objects again, after a rebuild.
  void Lire() {
    Un = CMSI(1);
    Deux = CMSI(2);
    A = Item(Rack(Un, 2), 1);
    B = Item(Rack(Un, 2), 2);
    C = Item(Rack(Deux, 2), 1);
    M = Module(Un, 1, 1) ? Module(Un, 1, 1) : Module(Deux, 1, 1);
    V1 = Voie(M, 1);
    V2 = Voie(M, 2);
    V3 = Voie(M, 3);
  }

  static const std::vector<TAdresse*>& Entrees(TAdresse* item) {
    return static_cast<TFonction*>(item)->Entrees;
  }
  static const std::vector<TAdresse*>& Sorties(TAdresse* item) {
    return static_cast<TFonction*>(item)->Sorties;
  }
  int Parent(const TAdresse* objet) {
    return Entier("SELECT Parent FROM adresse WHERE IDAdresse = " +
                  std::to_string(objet->Identifiant) + ";");
  }

  TCMSI* Un = nullptr;
  TCMSI* Deux = nullptr;
  TAdresse* A = nullptr;
  TAdresse* B = nullptr;
  TAdresse* C = nullptr;
  TKOVA* M = nullptr;
  TVoieTrans* V1 = nullptr;
  TVoieTrans* V2 = nullptr;
  TVoieTrans* V3 = nullptr;
};

const QString QuestionDeuxLiens = QStringLiteral(
    u"Ce déplacement supprime 2 liens avec des éléments d'une autre centrale.\n"
    u"Voulez-vous continuer ?");
const QString QuestionUnLien = QStringLiteral(
    u"Ce déplacement supprime 1 lien avec un élément d'une autre centrale.\n"
    u"Voulez-vous continuer ?");

}  // namespace

// Nothing of another panel is dropped on a channel, whatever the channel's own rule says.
TEST_F(LiensCentrales, UneVoieNeRecoitQueLesItemsDeSaCentrale) {
  TAdresse* uga = AjouterUGA(Rack(Deux, 2), 5);
  TAdresse* ugaIci = AjouterUGA(Rack(Un, 2), 5);
  TAdresse* categorieB = FonctionDeType(Rack(Deux, 2), 2, 2);
  V1->Liens.clear();
  struct TCas {
    TVoieTrans* Voie;
    TAdresse* Depose;
    bool Accepte;
  };
  const TCas cas[] = {
      {V1, A, true},  {V1, categorieB, false},  // a DM input without link: type 2 only
      {V2, B, true},  {V2, C, false},           // a DAS output
      {V3, C, false}, {V3, B, true},            // the channel the older file linked to c
  };
  for (const TCas& c : cas)
    EXPECT_EQ(static_cast<TAdresse*>(c.Voie)->AccepteDepot(c.Depose, false, false), c.Accepte)
        << c.Voie->Numero << " " << c.Depose->Intitule << c.Depose->NumeroAffiche;
  // A sounder takes a UGA of its own panel only.
  V2->FixerSousType(stSirene);
  EXPECT_TRUE(static_cast<TAdresse*>(V2)->AccepteDepot(ugaIci, false, false));
  EXPECT_FALSE(static_cast<TAdresse*>(V2)->AccepteDepot(uga, false, false));
}

// Answering No gives the move up: the module, its links and their rows stay as they were.
TEST_F(LiensCentrales, UnModuleQuiPerdraitSesLiensResteSurNon) {
  Utilisateur().Reponses.push_back(TReponse::Non);
  static_cast<TAdresse*>(Bus(Deux, 1))->Deposer(M);

  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{QuestionDeuxLiens});
  EXPECT_EQ(M->Parent, Bus(Un, 1));
  EXPECT_EQ(Parent(M), Bus(Un, 1)->Identifiant);
  EXPECT_EQ(Bus(Deux, 1)->LireNbEnfants(), 0);
  EXPECT_FALSE(Form1->DepotEffectue);
  EXPECT_EQ(V1->Liens, std::vector<TAdresse*>{A});
  EXPECT_EQ(Entrees(A), std::vector<TAdresse*>{V1});
  EXPECT_EQ(Sorties(B), std::vector<TAdresse*>{V2});
  EXPECT_EQ(Lignes(V1, A), 1);
  EXPECT_EQ(Lignes(B, V2), 1);
  EXPECT_EQ(Lignes(C, V3), 1);
}

// Answering Yes moves the module with the links to items of its new panel only: the others go
// on both sides, in memory, in the database and in the lists shown.
TEST_F(LiensCentrales, UnModuleDeplaceNeGardeQueLesLiensDeSaNouvelleCentrale) {
  static_cast<TAdresse*>(A)->Selectionner(false);
  ASSERT_EQ(Form1->ListViewEntree->topLevelItemCount(), 1);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  static_cast<TAdresse*>(Bus(Deux, 1))->Deposer(M);

  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{QuestionDeuxLiens});
  ASSERT_EQ(M->Parent, Bus(Deux, 1));
  EXPECT_TRUE(V1->Liens.empty());
  EXPECT_TRUE(V2->Liens.empty());
  EXPECT_TRUE(Entrees(A).empty());
  EXPECT_TRUE(Sorties(B).empty());
  EXPECT_EQ(Form1->ListViewEntree->topLevelItemCount(), 0);
  EXPECT_EQ(V3->Liens, std::vector<TAdresse*>{C});
  EXPECT_EQ(Sorties(C), std::vector<TAdresse*>{V3});
  EXPECT_EQ(LignesNommant(V1), 0);
  EXPECT_EQ(LignesNommant(V2), 0);
  EXPECT_EQ(Lignes(C, V3), 1);

  Reconstruire();
  Lire();
  ASSERT_EQ(M->LireCentrale(), Deux);
  EXPECT_TRUE(V1->Liens.empty());
  EXPECT_TRUE(V2->Liens.empty());
  EXPECT_EQ(V3->Liens, std::vector<TAdresse*>{C});
}

// Within its panel a module keeps every link, and nobody is asked.
TEST_F(LiensCentrales, UnModuleDeplaceSurSaCentraleGardeSesLiens) {
  static_cast<TAdresse*>(Bus(Un, 2))->Deposer(M);
  ASSERT_EQ(M->Parent, Bus(Un, 2));
  EXPECT_EQ(V1->Liens, std::vector<TAdresse*>{A});
  EXPECT_EQ(V2->Liens, std::vector<TAdresse*>{B});
  EXPECT_EQ(V3->Liens, std::vector<TAdresse*>{C});
  EXPECT_EQ(Lignes(V1, A), 1);
}

// A function moved to a rack of another panel asks the same question for its channels: No keeps
// it where it was, Yes moves it without them.
TEST_F(LiensCentrales, UneFonctionDeplaceeVersUneAutreCentraleQuitteSesVoies) {
  Utilisateur().Reponses.push_back(TReponse::Non);
  static_cast<TAdresse*>(Rack(Deux, 2))->Deposer(A);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{QuestionUnLien});
  EXPECT_EQ(A->Parent, Rack(Un, 2));
  EXPECT_EQ(Parent(A), Rack(Un, 2)->Identifiant);
  EXPECT_EQ(Entrees(A), std::vector<TAdresse*>{V1});
  EXPECT_EQ(Lignes(V1, A), 1);

  Utilisateur().Reponses.push_back(TReponse::Oui);
  static_cast<TAdresse*>(Rack(Deux, 2))->Deposer(A);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{QuestionUnLien});
  EXPECT_EQ(A->Parent, Rack(Deux, 2));
  EXPECT_TRUE(Entrees(A).empty());
  EXPECT_TRUE(V1->Liens.empty());
  EXPECT_EQ(LignesNommant(A), 0);

  // c comes back to the panel of the channel it drives: nothing to lose, nothing asked.
  static_cast<TAdresse*>(Rack(Un, 2))->Deposer(C);
  EXPECT_EQ(C->Parent, Rack(Un, 2));
  EXPECT_EQ(Sorties(C), std::vector<TAdresse*>{V3});
  EXPECT_EQ(Lignes(C, V3), 1);
}
