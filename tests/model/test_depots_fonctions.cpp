// What a function or a UGA accepts on its input list, its output list and its picture.
#include <gtest/gtest.h>

#include "database/EcrituresEntites.h"
#include "model/TFonction.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "tests/model/AvecInstallation.h"

namespace {

using namespace Installation;

// Where the drop lands on the receiver. Entree and Sortie become the two flags of AccepteDepot,
// one true at a time, and Image passes both false, which is a drop on the item's picture.
enum class Cible { Entree, Sortie, Image };
// A channel dropped is an output for sub-types 0 to 3 (DAS, siren, relay, auxiliary contact), an
// input otherwise; G is then its sub-type.
enum class Sorte { Fonction, UGA, Voie, Zone };

// One row of the drop table. It gives the receiving item, the list it is dropped on, what is
// dropped and from which panel, the network mode written to the base first, and the answer
// AccepteDepot must give.
struct CasDepot {
  bool RecoitUGA;   // the receiver is a UGA, else a function of type f
  int F;            // type code of the receiving function
  Cible Ou;
  Sorte Depose;
  int G;            // type code of the dropped function
  // Chooses panel 1 (the receiver's) or panel 2 as the source of a dropped UGA, function or
  // channel. A zone always comes from a new ECS, so zone rows ignore it.
  bool MemeCentrale;
  int ModeReseau;
  bool Accepte;
};

// Lets gtest and PrintToString show a row readably; the first row prints as "f=0 entrée g=3 même
// centrale, réseau 0".
void PrintTo(const CasDepot& c, std::ostream* sortie) {
  std::ostream& os = *sortie;
  os << (c.RecoitUGA ? "UGA" : "f=" + std::to_string(c.F)) << " "
            << (c.Ou == Cible::Entree ? "entrée" : c.Ou == Cible::Sortie ? "sortie" : "image")
            << " "
            << (c.Depose == Sorte::UGA    ? std::string("UGA")
                : c.Depose == Sorte::Zone ? std::string("zone")
                : c.Depose == Sorte::Voie ? "voie " + std::to_string(c.G)
                                          : "g=" + std::to_string(c.G))
     << (c.MemeCentrale ? " même" : " autre") << " centrale, réseau " << c.ModeReseau;
}

// One-letter aliases keep each table row on one line.
constexpr auto E = Cible::Entree;
constexpr auto S = Cible::Sortie;
constexpr auto I = Cible::Image;
constexpr auto Fn = Sorte::Fonction;
constexpr auto U = Sorte::UGA;
constexpr auto V = Sorte::Voie;
constexpr auto Z = Sorte::Zone;

// Fields in each row are RecoitUGA, F, Ou, Depose, G, MemeCentrale, ModeReseau, Accepte. F is
// unused when the receiver is a UGA, and G is unused for a dropped UGA or zone.
const CasDepot Cas[] = {
    // Function, input list.
    {false, 0, E, Fn, 3, true, 0, true},
    {false, 0, E, Fn, 4, true, 0, false},
    {false, 9, E, Fn, 8, true, 0, false},
    {false, 2, E, Fn, 0, true, 0, false},
    {false, 4, E, Fn, 1, true, 0, true},
    {false, 4, E, Fn, 5, true, 0, false},
    {false, 5, E, Fn, 2, true, 0, true},
    {false, 5, E, Fn, 3, true, 0, false},
    {false, 7, E, Fn, 8, true, 0, true},
    {false, 7, E, Fn, 6, true, 0, false},
    {false, 6, E, Fn, 6, false, 1, true},   // same type in another panel: network mode decides
    {false, 6, E, Fn, 6, false, 0, false},
    {false, 0, E, Fn, 0, false, 0, false},
    {false, 0, E, Fn, 3, false, 0, true},   // another type in another panel: the type rules
    {false, 0, E, U, 0, true, 0, true},
    {false, 5, E, U, 0, true, 0, false},
    {false, 8, E, V, stAlarmeTech, true, 0, true},
    {false, 8, E, V, stCP, true, 0, false},
    {false, 2, E, V, stDM, true, 0, true},
    {false, 9, E, V, stCP, true, 0, true},
    {false, 0, E, V, stSirene, true, 0, false},
    {false, 8, E, Z, 0, true, 0, false},
    {false, 0, E, Z, 0, true, 0, true},
    // A channel of another panel is never linked, network mode or not.
    {false, 2, E, V, stDM, false, 0, false},
    {false, 2, E, V, stDM, false, 1, false},
    {false, 0, E, V, stCP, false, 0, false},
    // Function, output list.
    {false, 0, S, Fn, 3, true, 0, true},
    {false, 0, S, Fn, 5, true, 0, false},
    {false, 2, S, Fn, 5, true, 0, true},
    {false, 2, S, Fn, 4, true, 0, false},
    {false, 4, S, Fn, 0, true, 0, false},
    {false, 5, S, Fn, 3, true, 0, true},
    {false, 5, S, Fn, 5, true, 0, false},
    {false, 8, S, Fn, 7, true, 0, true},
    {false, 8, S, Fn, 0, true, 0, false},
    {false, 3, S, Fn, 3, false, 1, true},
    {false, 3, S, Fn, 3, false, 0, false},
    {false, 2, S, U, 0, true, 0, true},
    {false, 0, S, U, 0, true, 0, false},
    {false, 1, S, V, stSirene, true, 0, false},
    {false, 1, S, V, stContactAux, true, 0, true},
    {false, 0, S, V, stContactAux, true, 0, false},
    {false, 5, S, V, stSirene, true, 0, true},
    {false, 1, S, V, stCP, true, 0, false},
    {false, 1, S, Z, 0, true, 0, false},
    {false, 0, S, V, stDAS, true, 0, true},
    {false, 0, S, V, stDAS, false, 0, false},
    {false, 5, S, V, stSirene, false, 1, false},
    // Function, picture: items of racks 1 to 30 move onto each other.
    {false, 0, I, Fn, 2, true, 0, true},
    {false, 0, I, U, 0, false, 0, true},
    // Function, picture: a channel is linked.
    {false, 0, I, V, stCP, true, 0, true},
    {false, 0, I, V, stCP, false, 0, false},
    {false, 0, I, V, stDAS, true, 0, true},
    {false, 0, I, V, stDAS, false, 0, false},
    // UGA.
    {true, 0, E, Fn, 2, true, 0, true},
    {true, 0, E, Fn, 0, true, 0, false},
    {true, 0, E, U, 0, false, 0, true},
    {true, 0, E, U, 0, true, 1, false},
    {true, 0, S, Fn, 3, true, 0, true},
    {true, 0, S, Fn, 8, true, 0, false},
    {true, 0, S, U, 0, false, 1, true},
    {true, 0, S, U, 0, false, 0, false},
    {true, 0, S, U, 0, true, 1, false},
    {true, 0, I, Fn, 6, true, 0, true},
    {true, 0, I, U, 0, false, 0, true},
    {true, 0, S, V, stSirene, true, 0, true},
    {true, 0, S, V, stSirene, false, 0, false},
    {true, 0, I, V, stRelais, true, 0, true},
    {true, 0, I, V, stRelais, false, 0, false},
};

class DepotsFonctions : public AvecInstallation, public ::testing::WithParamInterface<CasDepot> {};

TEST_P(DepotsFonctions, Table) {
  const CasDepot& cas = GetParam();
  // Written before any panel is built. Rows that differ only in this value expect opposite
  // answers, such as a same-type function of another panel in modes 1 and 0.
  ASSERT_TRUE(EcrireInfoBase(BaseConfig, "", "", cas.ModeReseau));
  TCMSI* ici = NouvelleCMSI(1, 2);
  TCMSI* ailleurs = NouvelleCMSI(2, 2);
  // Each letter is one slot: functions in slots 1 and 2, two empty slots, then one UGA over slots
  // 5 to 8. The receiver is slot 1, or the UGA at slot 5.
  Remplir(Rack(ici, 2), "FF..UUUU");
  // Rack 1 of panel 1 holds only the UGA dropped from the same panel.
  Remplir(Rack(ici, 1), "UUUU");
  Remplir(Rack(ailleurs, 2), "F...UUUU");
  TAdresse* recoit = Item(Rack(ici, 2), cas.RecoitUGA ? 5 : 1);
  TAdresse* depose = nullptr;
  switch (cas.Depose) {
    case Sorte::UGA:
      depose = cas.MemeCentrale ? Item(Rack(ici, 1), 1) : Item(Rack(ailleurs, 2), 5);
      break;
    case Sorte::Fonction:
      // The same-panel function is slot 2, beside the receiver, and takes type G.
      depose = cas.MemeCentrale ? Item(Rack(ici, 2), 2) : Item(Rack(ailleurs, 2), 1);
      FixerFacette(depose, cas.G);
      break;
    case Sorte::Voie: {
      // A new module on the chosen panel. Its channel 1 gets sub-type G, and its direction follows
      // from that sub-type.
      TVoieTrans* voie = Voie(AjouterModule(cas.MemeCentrale ? ici : ailleurs, 1), 1);
      voie->FixerSousType(static_cast<TSousTypeVoie>(cas.G));
      voie->FixerGenre(cas.G <= stContactAux ? gvSortie : gvEntree);
      depose = voie;
      break;
    }
    case Sorte::Zone:
      depose = AjouterZone(AjouterECS(1));
      break;
  }
  // A receiving function gets its type only after the dropped object is built. A UGA receiver gets
  // no type code.
  if (!cas.RecoitUGA) FixerFacette(recoit, cas.F);

  // Image gives (false, false), Entree (true, false) and Sortie (false, true).
  EXPECT_EQ(recoit->AccepteDepot(depose, cas.Ou == E, cas.Ou == S), cas.Accepte) << ::testing::PrintToString(cas);
}

// With no name generator, rows are named by index, and PrintTo prints the row on failure.
INSTANTIATE_TEST_SUITE_P(Table, DepotsFonctions, ::testing::ValuesIn(Cas));

using DepotsRack = AvecInstallation;

// Rack 0 is refused in three roles: as the rack receiving an item, as the source of an item
// dropped on another rack, and as the source of an item dropped on an item's picture. Rack 1 still
// accepts the same item, so each refusal comes from rack 0.
TEST_F(DepotsRack, RackZeroNiSourceNiCibleDeDepot) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  TRack* rack0 = CreerRack0(cmsi);
  Remplir(Rack(cmsi, 2), "F");
  EXPECT_FALSE(rack0->AccepteDepot(Item(Rack(cmsi, 2), 1)));
  EXPECT_FALSE(Rack(cmsi, 2)->AccepteDepot(Item(rack0, 1)));
  EXPECT_FALSE(Item(Rack(cmsi, 2), 1)->AccepteDepot(Item(rack0, 1), false, false));
  EXPECT_TRUE(Rack(cmsi, 1)->AccepteDepot(Item(Rack(cmsi, 2), 1)));
}

}  // namespace
