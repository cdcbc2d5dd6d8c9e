/*
 * Builds racks, functions, UGAs and field modules directly through the model objects and counts
 * link rows in matricage. Rack makes rack 0 itself and inserts its database row, while other racks
 * come from AjouterRack until their slot exists. Functions, UGAs and modules are then read back
 * from the children of their parent, and FixerFacette writes the function type into the function's
 * row.
 */
#include "tests/model/OutilsLiens.h"

#include "database/Affectations.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TKOVA.h"
#include "model/TRack.h"
#include "model/TVoieTrans.h"

TRack* TestLiens::Rack(TCMSI* cmsi, int numero) {
  // Rack 0 is made only when its slot is empty, from a TRack built here whose identifier comes
  // from InsererRack. It gets no items here.
  if (numero == 0) {
    if (cmsi->Enfants[EmplacementRack(0)] == nullptr) {
      auto* rack = new TRack(0, cmsi);
      cmsi->Enfants[EmplacementRack(0)] = rack;
      rack->FixerIdentifiant(InsererRack(BaseConfig, 0, cmsi->Identifiant));
    }
  } else {
    while (cmsi->LireNbEnfants() <= EmplacementRack(numero)) cmsi->AjouterRack();
  }
  return static_cast<TRack*>(cmsi->Enfants[EmplacementRack(numero)]);
}

TAdresse* TestLiens::NouvelleFonction(TRack* rack, int emplacement, int numFacette) {
  EXPECT_TRUE(rack->AjouterFonction(emplacement));
  // Slots are counted from 1 and Enfants from 0, so slot 5 is Enfants[4].
  TAdresse* fonction = rack->Enfants[emplacement - 1];
  FixerFacette(fonction, numFacette);
  return fonction;
}

TAdresse* TestLiens::NouvelleUGA(TRack* rack, int emplacement) {
  EXPECT_TRUE(rack->AjouterUGA(emplacement));
  return rack->Enfants[emplacement - 1];
}

void TestLiens::FixerFacette(TAdresse* fonction, int numFacette, bool filDeLEau) {
  // MIN picks the smallest type id carrying that code, so every call with the same code sets the
  // same type.
  const int type = LireEntier(BaseConfig, "SELECT MIN(IDTypeFonction) FROM typefonction WHERE "
                                          "NUMFACETTE = " + std::to_string(numFacette) + ";");
  ASSERT_TRUE(EcrireChampsFonction(
      BaseConfig, fonction->Identifiant,
      TAffectations().Entier("IDTypeFonction", type).Entier("FDO", filDeLEau ? 1 : 0)));
}

TKOVA* TestLiens::NouveauModule(TCMSI* cmsi, int bus) {
  // Bus n is the panel's child n - 1, and the new module is taken as the bus's last child.
  TAdresse* leBus = cmsi->Enfants[bus - 1];
  EXPECT_TRUE(static_cast<TBus*>(leBus)->AjouterModule());
  return static_cast<TKOVA*>(leBus->Enfants.back());
}

TVoieTrans* TestLiens::Voie(TKOVA* module, int numero) {
  // Channel numbers start at 1, so channel 1 is Enfants[0].
  return static_cast<TVoieTrans*>(module->Enfants[numero - 1]);
}

int TestLiens::Lignes(int maitre, int esclave) {
  std::string condition = "1 = 1";
  if (maitre != -1) condition += " AND AdresseMaitre = " + std::to_string(maitre);
  if (esclave != -1) condition += " AND AdresseEsclave = " + std::to_string(esclave);
  return LireEntier(BaseConfig, "SELECT COUNT(*) FROM matricage WHERE " + condition + ";");
}

int TestLiens::Proprietes(const TAdresse* maitre, const TAdresse* esclave) {
  return LireProprietesLien(BaseConfig, maitre->Identifiant, esclave->Identifiant);
}

int TestLiens::LignesNommant(const TAdresse* objet) {
  return Lignes(objet->Identifiant, -1) + Lignes(-1, objet->Identifiant);
}
