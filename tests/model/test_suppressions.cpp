// The delete command on a child: which deletions ask first (racks text 252, modules text 253),
// what Yes and No leave, and how the following children are renumbered in memory, in the
// database and in the tree.
#include <QTreeWidgetItem>
#include <functional>
#include <string>
#include <vector>

#include "database/Lectures.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TRack.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/commun/NomDeCas.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

// Deletion tests run on the shared model fixture.
class Suppressions : public TestModele {};

// The panel gets four more racks, and the cases show it with five racks, named a to e.
TCMSI* CMSIACinqRacks() {
  TCMSI* cmsi = AjouterCMSI(1);
  for (int i = 0; i < 4; ++i) AjouterRack(cmsi);
  return cmsi;
}

// The four modules are all added on bus 1, and bus 1 is the parent returned.
TBus* BusAQuatreModules() {
  TCMSI* cmsi = AjouterCMSI(1);
  for (int i = 0; i < 4; ++i) AjouterModule(cmsi, 1);
  return Bus(cmsi, 1);
}

// One deletion case: the parent that is built, the child deleted, the answer given to the
// question, and what must remain.
struct CasSuppression {
  const char* nom;
  // Builds the parent; its children are shown from entry `debut` on.
  std::function<TAdresse*()> parent;
  // This is the index of the first entry shown: for a panel the racks start at EmplacementRack(1),
  // or at EmplacementRack(0) when rack 0 exists.
  int debut;
  // This is the number given to SupprimerEnfant, not an entry index.
  int numero;
  TReponse reponse;
  int question;       // text asked, 0 when none
  bool efface;        // rows are deleted
  const char* apres;  // the children named by their place before ('.' an empty slot)
  // A table whose rows the database refuses to delete: the object stays, and says so.
  const char* refus = nullptr;
};

// Deleting a rack or a module shifts the later children up and renumbers them, as "abde" shows.
// Zones and rack items leave an empty slot, as in "abcdef.hi". A UGA clears its four slots. Racks
// 0 and 1 are never deleted and no question is asked for them.
const CasSuppression Cas[] = {
    {"rack 3, non", []() -> TAdresse* { return CMSIACinqRacks(); },
     EmplacementRack(1), 3, TReponse::Non, 252, false, "abcde"},
    {"rack 3, oui", []() -> TAdresse* { return CMSIACinqRacks(); },
     EmplacementRack(1), 3, TReponse::Oui, 252, true, "abde"},
    {"rack 5, oui", []() -> TAdresse* { return CMSIACinqRacks(); },
     EmplacementRack(1), 5, TReponse::Oui, 252, true, "abcd"},
    {"rack 1 jamais", []() -> TAdresse* { return CMSIACinqRacks(); },
     EmplacementRack(1), 1, TReponse::Oui, 0, false, "abcde"},
    {"rack 0 jamais",
     []() -> TAdresse* {
       TCMSI* cmsi = CMSIACinqRacks();
       CreerRack0(cmsi);
       return cmsi;
     },
     EmplacementRack(0), 0, TReponse::Oui, 0, false, "abcdef"},
    {"module 2, non",
     []() -> TAdresse* { return BusAQuatreModules(); },
     0, 2, TReponse::Non, 253, false, "abcd"},
    {"module 2, oui",
     []() -> TAdresse* { return BusAQuatreModules(); },
     0, 2, TReponse::Oui, 253, true, "acd"},
    {"zone 7 sans question",
     []() -> TAdresse* {
       TECS* ecs = AjouterECS(1);
       for (int i = 0; i < 9; ++i) AjouterZone(ecs);
       return ecs;
     },
     0, 7, TReponse::Non, 0, true, "abcdef.hi"},
    {"fonction du rack 2 sans question",
     []() -> TAdresse* {
       TRack* rack = Rack(CMSIACinqRacks(), 2);
       Remplir(rack, "FFF");
       return rack;
     },
     0, 2, TReponse::Non, 0, true, "a.c"},
    {"UGA du rack 2 sans question",
     []() -> TAdresse* {
       TRack* rack = Rack(CMSIACinqRacks(), 2);
       Remplir(rack, "F...UUUUF");
       return rack;
     },
     0, 5, TReponse::Non, 0, true, "a.......i"},
    {"fonction refusee par la base",
     []() -> TAdresse* {
       TRack* rack = Rack(CMSIACinqRacks(), 2);
       Remplir(rack, "FFF");
       return rack;
     },
     0, 2, TReponse::Non, 0, false, "abc", "fonction"},
    {"zone refusee par la base",
     []() -> TAdresse* {
       TECS* ecs = AjouterECS(1);
       for (int i = 0; i < 3; ++i) AjouterZone(ecs);
       return ecs;
     },
     0, 3, TReponse::Non, 0, false, "abc", "zone"},
    {"rack refuse par la base", []() -> TAdresse* { return CMSIACinqRacks(); },
     EmplacementRack(1), 3, TReponse::Oui, 252, false, "abcde", "adresse"},
    // Its last channel is refused first: the module stays whole.
    {"module dont une voie est refusee",
     []() -> TAdresse* { return BusAQuatreModules(); },
     0, 2, TReponse::Oui, 253, false, "abcd", "adresse"},
};

class TableSuppressions : public Suppressions,
                          public ::testing::WithParamInterface<CasSuppression> {};

TEST_P(TableSuppressions, Table) {
  const CasSuppression& cas = GetParam();
  TAdresse* parent = cas.parent();
  // These are the children as they were, before the deletion; their letters are taken from their
  // places in this list.
  std::vector<TAdresse*> avant(parent->Enfants.begin() + cas.debut, parent->Enfants.end());
  // An answer is queued only when a question is expected.
  if (cas.question) Utilisateur().Reponses.push_back(cas.reponse);
  const int lignes = CompterLignes("adresse");
  // The type 7 rows are counted as well, so that a refused case can show these rows left as they
  // were.
  const int voies = LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IdType = 7;");
  if (cas.refus) {
    ASSERT_TRUE(ExecuterSql(BaseConfig, "CREATE EXCEPTION SUPPRESSION_REFUSEE 'refus';"));
    // A trigger that raises an exception before each delete on the given table makes the database
    // refuse every deletion of its rows.
    ASSERT_TRUE(ExecuterSql(BaseConfig, std::string("CREATE TRIGGER REFUS FOR ") + cas.refus +
                                            " BEFORE DELETE AS BEGIN EXCEPTION "
                                            "SUPPRESSION_REFUSEE; END"));
  }

  parent->SupprimerEnfant(cas.numero);

  std::vector<QString> attendus;
  if (cas.question) attendus.push_back(TexteMulti(cas.question));
  std::vector<QString> textes = Utilisateur().PrendreTextes();
  if (cas.refus) {
    // The database's message, then which object stays.
    ASSERT_EQ(textes.size(), attendus.size() + 2);
    EXPECT_TRUE(textes.back().contains(QStringLiteral(u"n'a pas pu être supprimé")));
    EXPECT_TRUE(textes.back().contains(QStringLiteral(u"reste dans la configuration")));
    // The two refusal messages are removed, so the question, if any, is compared on its own.
    textes.resize(attendus.size());
  }
  EXPECT_EQ(textes, attendus);
  std::string apres;
  for (std::size_t i = cas.debut; i < parent->Enfants.size(); ++i) {
    TAdresse* enfant = parent->Enfants[i];
    if (enfant == nullptr) {
      apres += '.';
      continue;
    }
    const auto place = std::find(avant.begin(), avant.end(), enfant);
    // Each remaining child must be one of the children from before: a deletion never creates
    // objects.
    ASSERT_NE(place, avant.end());
    apres += static_cast<char>('a' + (place - avant.begin()));
    // Numbers follow the slots everywhere.
    const int numero = static_cast<int>(i) + (parent->Type == tnCMSI ? -4 : 1);
    EXPECT_EQ(enfant->Numero, numero);
    EXPECT_EQ(LireNumeroAdresse(BaseConfig, enfant->Identifiant), numero);
    // Items of a rack show their running number instead.
    if (parent->Type != tnRack) {
      EXPECT_TRUE(enfant->Noeud->text(0).endsWith(QString::number(numero)));
    }
  }
  EXPECT_EQ(apres, cas.apres);
  if (cas.efface) {
    EXPECT_LT(CompterLignes("adresse"), lignes);
  } else {
    EXPECT_EQ(CompterLignes("adresse"), lignes);
    // Nothing was deleted, not even a type 7 row, which matters when a module's channel is
    // refused.
    EXPECT_EQ(LireEntier(BaseConfig, "SELECT COUNT(*) FROM adresse WHERE IdType = 7;"), voies);
  }
  // The pools are checked on the parent itself when it is a panel, on the parent's panel for other
  // parents, and not at all under an ECS.
  if (auto* cmsi = static_cast<TCMSI*>(
          parent->Type == tnCMSI ? parent : parent->Type == tnECS ? nullptr : parent->LireCentrale()))
    VerifierReservoirs(cmsi);
}

// NomDeCas turns each case name into the test instance name.
INSTANTIATE_TEST_SUITE_P(Cas, TableSuppressions, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return NomDeCas(info.param.nom); });

}  // namespace
