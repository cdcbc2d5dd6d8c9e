// Moving a function or a UGA into a rack's slots on a real database and tree: where every item
// ends up, and refusals that change nothing. Letters name the items: a function is a lowercase
// letter, a UGA an uppercase letter on its four slots, '.' an empty slot.
#include <QTreeWidgetItem>
#include <map>
#include <string>

#include "database/FichierProjet.h"
#include "database/Lectures.h"
#include "tests/commun/NomDeCas.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

struct CasInsertion {
  const char* nom;
  int rackCible;        // rack of CMSI 1 receiving the item
  const char* cible;    // its slots before
  const char* source;   // slots of rack 3 holding the item before; nullptr: the item is in the cible
  bool autreCentrale;   // rack 3 belongs to CMSI 2
  char deplace;
  int position;
  bool accepte;
  const char* cibleApres;
  const char* sourceApres;
  // The moved item's MODBUS address afterwards, from the base of the function addresses; -1 when
  // not looked at.
  int modbusApres = -1;
};

const CasInsertion Cas[] = {
    {"fonction dans une rangee pleine", 2, "abcdefgh", "z", false, 'z', 5, true, "abcdzefgh", ""},
    {"UGA au milieu de fonctions", 2, "abcdefgh", "y...ZZZZ", false, 'Z', 5, true,
     "abcdZZZZefgh", "y"},
    {"UGA suivante recalee", 2, "abcdEEEE", "z", false, 'z', 1, true, "zabcd...EEEE", ""},
    {"dans son propre rack", 2, "abcd", nullptr, false, 'b', 5, true, "a.cdb", nullptr},
    // y's address is b's in the new panel: it takes the first free one there.
    {"d'une autre centrale", 2, "ab", "xyz", true, 'y', 2, true, "ayb", "x.z", 2},
    // z's address is free in the new panel: it keeps it.
    {"d'une autre centrale sur une adresse libre", 2, "a", "xyz", true, 'z', 2, true, "az", "xy",
     2},
    {"UGA d'une autre centrale", 2, "abc", "XXXXyz", true, 'X', 1, true, "XXXXabc", "....yz", 3},
    {"rack 1 plein", 1, "abcd", "z", false, 'z', 2, false, "abcd", "z"},
    {"UGA dans le rack 1 occupe", 1, "a", "ZZZZ", false, 'Z', 1, false, "a", "ZZZZ"},
    {"UGA au-dela de 32 cases", 2, "abcdefghijklmnopqrstuvwxyz0123", "ZZZZ", true, 'Z', 31, false,
     "abcdefghijklmnopqrstuvwxyz0123", "ZZZZ"},
};

class InsertionEnfant : public AvecInstallation,
                        public ::testing::WithParamInterface<CasInsertion> {
 protected:
  std::map<const TAdresse*, char> Noms;

  void RemplirNomme(TRack* rack, const std::string& plan) {
    for (std::size_t i = 0; i < plan.size(); ++i) {
      if (plan[i] == '.') continue;
      const int emplacement = static_cast<int>(i) + 1;
      const bool uga = plan[i] >= 'A' && plan[i] <= 'Z';
      TAdresse* item = uga ? static_cast<TAdresse*>(AjouterUGA(rack, emplacement))
                           : AjouterFonction(rack, emplacement);
      Noms[item] = plan[i];
      if (uga) i += 3;
    }
  }
  std::string Nomme(const TRack* rack) const {
    std::string plan;
    for (const TAdresse* item : rack->Enfants) plan += item ? Noms.at(item) : '.';
    return plan;
  }
  TAdresse* Objet(char nom) const {
    for (const auto& [objet, lettre] : Noms)
      if (lettre == nom) return const_cast<TAdresse*>(objet);
    return nullptr;
  }
  // The rack's rows, slots and tree agree: each item once, in slot order, under the rack.
  void VerifierRangement(TRack* rack) {
    int enfant = 0;
    const TAdresse* precedent = nullptr;
    for (std::size_t i = 0; i < rack->Enfants.size(); ++i) {
      const TAdresse* item = rack->Enfants[i];
      if (item == nullptr || item == precedent) continue;
      precedent = item;
      EXPECT_EQ(item->Numero, static_cast<int>(i) + 1) << Noms.at(item);
      EXPECT_EQ(LireNumeroAdresse(BaseConfig, item->Identifiant), item->Numero) << Noms.at(item);
      EXPECT_EQ(Entier("SELECT Parent FROM adresse WHERE IDAdresse = " +
                       std::to_string(item->Identifiant) + ";"),
                rack->Identifiant)
          << Noms.at(item);
      EXPECT_EQ(rack->Noeud->child(enfant++), item->Noeud) << Noms.at(item);
    }
    EXPECT_EQ(rack->Noeud->childCount(), enfant);
  }
};

TEST_P(InsertionEnfant, Table) {
  const CasInsertion& cas = GetParam();
  TCMSI* ici = NouvelleCMSI(1, 3);
  TCMSI* la = cas.autreCentrale ? NouvelleCMSI(2, 3) : ici;
  TRack* cible = Rack(ici, cas.rackCible);
  TRack* source = cas.source ? Rack(la, 3) : cible;
  RemplirNomme(cible, cas.cible);
  if (cas.source) RemplirNomme(source, cas.source);
  TAdresse* objet = Objet(cas.deplace);
  const int casesIci = ici->NbCasesFonction;
  const int casesLa = la->NbCasesFonction;
  Form1->DepotEffectue = false;

  EXPECT_EQ(objet->InsererEnfant(cas.position, cible), cas.accepte);
  EXPECT_EQ(Nomme(cible), cas.cibleApres);
  if (cas.source) {
    EXPECT_EQ(Nomme(source), cas.sourceApres);
  }
  EXPECT_EQ(objet->Parent, cas.accepte ? cible : source);
  EXPECT_EQ(Form1->DepotEffectue, cas.accepte);
  VerifierRangement(cible);
  VerifierRangement(source);
  if (cas.autreCentrale) {
    const int cases = objet->Type == tnUGA ? 4 : 1;
    EXPECT_EQ(ici->NbCasesFonction, casesIci + (cas.accepte ? cases : 0));
    EXPECT_EQ(la->NbCasesFonction, casesLa - (cas.accepte ? cases : 0));
  }
  if (cas.modbusApres >= 0) {
    EXPECT_EQ(objet->LireModbus(), LireInfoBase(BaseConfig).BaseModbusFonction + cas.modbusApres);
  }
  VerifierReservoirs(ici);
  VerifierReservoirs(la);
}

INSTANTIATE_TEST_SUITE_P(Cas, InsertionEnfant, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return NomDeCas(info.param.nom); });

}  // namespace
