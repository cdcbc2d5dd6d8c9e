// A function or UGA moved to a rack of another panel keeps only the links a drop could make once it
// stands there: the question counts the others, Yes removes them on both sides and from the
// database, No leaves everything as it was.
#include <gtest/gtest.h>

#include <QTreeWidget>
#include <map>
#include <string>
#include <vector>

#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "model/LiensScenario.h"
#include "tests/commun/InteractionScriptee.h"
#include "tests/commun/NomDeCas.h"
#include "tests/model/AvecInstallation.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

// A link written as two letters: the driving object, then the driven one.
using Lien = std::string;

struct TCasDeplacement {
  std::string Nom;
  int ModeReseau;
  char Deplace;
  int Centrale;  // the panel whose rack 2 receives it
  std::vector<Lien> Perdus;
  std::vector<Lien> Gardes;
};

// CMSI 1, rack 2: x (type 0), p (type 0), q (type 1), c (type 2), UGA w, s (type 0). CMSI 2,
// rack 2: UGA r, m (type 0). CMSI 3: an empty rack 2. ECS 1: zone z. CMSI 1's module drives DAS
// channel d. Links, each one a drop accepts where the objects stand:
//   x drives p (its own panel, same type), q (other type) and d; w, z and c drive x;
//   r (another panel) and c drive w; m is the mirror of s (rows 1 and 2 both ways).
const TCasDeplacement Cas[] = {
    // A function of the same type in another panel is a link of the network mode only; another
    // type, a UGA, a zone may be linked across panels; a channel never.
    {"fonction_hors_mode_reseau", 0, 'x', 2, {"xp", "xd"}, {"xq", "wx", "zx", "cx"}},
    {"fonction_en_mode_reseau", 1, 'x', 2, {"xd"}, {"xp", "xq", "wx", "zx", "cx"}},
    // Two UGAs of one panel are never linked, whatever the mode.
    {"UGA_dans_la_centrale_de_son_entree", 0, 'w', 2, {"rw"}, {"cw", "wx"}},
    {"UGA_dans_la_centrale_de_son_entree_en_mode_reseau", 1, 'w', 2, {"rw"}, {"cw", "wx"}},
    {"UGA_dans_une_troisieme_centrale", 0, 'w', 3, {}, {"rw", "cw", "wx"}},
    // A mirror pair is made by the mirror commands, not by drops: it stays.
    {"miroir", 0, 'm', 3, {}, {"ms", "sm"}},
};

class DeplacementLiens : public AvecInstallation,
                         public ::testing::WithParamInterface<TCasDeplacement> {
 protected:
  void SetUp() override {
    AvecInstallation::SetUp();
    ASSERT_TRUE(EcrireInfoBase(BaseConfig, "", "", GetParam().ModeReseau));
    TCMSI* un = NouvelleCMSI(1, 2);
    TCMSI* deux = NouvelleCMSI(2, 2);
    NouvelleCMSI(3, 2);
    Remplir(Rack(un, 2), "FFFFUUUUF");
    Remplir(Rack(deux, 2), "UUUUF");
    const std::pair<int, int> types[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {9, 0}};
    for (const auto& [emplacement, type] : types) FixerFacette(Item(Rack(un, 2), emplacement), type);
    FixerFacette(Item(Rack(deux, 2), 5), 0);
    FixerModeVoie(Voie(AjouterModule(un, 1), 1), 1);
    AjouterZone(AjouterECS(1));
    Reconstruire();
    un = CMSI(1);
    deux = CMSI(2);
    Objets = {{'x', Item(Rack(un, 2), 1)},  {'p', Item(Rack(un, 2), 2)},
              {'q', Item(Rack(un, 2), 3)},  {'c', Item(Rack(un, 2), 4)},
              {'w', Item(Rack(un, 2), 5)},  {'s', Item(Rack(un, 2), 9)},
              {'r', Item(Rack(deux, 2), 1)}, {'m', Item(Rack(deux, 2), 5)},
              {'z', Zone(ECS(1), 1)},        {'d', Voie(Module(un, 1, 1), 1)}};
    for (const Lien lien : {"xp", "xq", "wx", "cx", "rw", "cw"}) {
      // As the user makes them: dropped on the driven item's inputs or the driver's outputs.
      TAdresse* menant = O(lien[0]);
      TAdresse* mene = O(lien[1]);
      ASSERT_TRUE(mene->AccepteDepot(menant, true, false) || menant->AccepteDepot(mene, false, true))
          << lien;
      mene->Lier(menant, true);
    }
    O('d')->Lier(O('x'), false);
    O('z')->Lier(O('x'), false);
    LierMiroir(O('m'), O('s'));
    for (const Lien lien : {"xp", "xq", "xd", "wx", "zx", "cx", "rw", "cw", "ms", "sm"})
      ASSERT_TRUE(Tient(lien)) << lien;
  }

  TAdresse* O(char nom) { return Objets.at(nom); }

  // The link's row, and each side holding the other.
  bool Tient(const Lien& lien) {
    TAdresse* menant = O(lien[0]);
    TAdresse* mene = O(lien[1]);
    const auto liste = [](TAdresse* objet, bool entrees) -> const std::vector<TAdresse*>* {
      if (objet->Type == tnVoie) return &static_cast<TVoieTrans*>(objet)->Liens;
      if (objet->Type == tnZone) return &static_cast<TZone*>(objet)->Sorties;
      const TCotesScenario cotes = CotesScenario(objet);
      return entrees ? cotes.Entrees : cotes.Sorties;
    };
    const bool memoire = Contient(*liste(menant, false), mene) && Contient(*liste(mene, true), menant);
    const bool ligne = Lignes(menant, mene) == 1;
    EXPECT_EQ(memoire, ligne) << lien;
    return memoire && ligne;
  }

  std::map<char, TAdresse*> Objets;
};

TEST_P(DeplacementLiens, LaQuestionCompteEtOuiRetireLesLiensQueLaCibleRefuse) {
  const TCasDeplacement& cas = GetParam();
  TAdresse* deplace = O(cas.Deplace);
  TAdresse* depart = deplace->Parent;
  TRack* cible = Rack(CMSI(cas.Centrale), 2);
  // The question of a move that loses one link, or two.
  const QString questions[] = {
      QStringLiteral(u"Ce déplacement supprime 1 lien avec un élément d'une autre centrale.\n"
                     u"Voulez-vous continuer ?"),
      QStringLiteral(u"Ce déplacement supprime 2 liens avec des éléments d'une autre centrale.\n"
                     u"Voulez-vous continuer ?")};
  const std::vector<QString> question =
      cas.Perdus.empty() ? std::vector<QString>{}
                         : std::vector<QString>{questions[cas.Perdus.size() - 1]};

  SelectionnerNoeudArbre(deplace->Noeud);
  Form1->SelectionnerNoeud(deplace->Noeud);
  if (!cas.Perdus.empty()) {
    const std::vector<int> avant = PositionsEtLiens();
    Utilisateur().Reponses.push_back(TReponse::Non);
    static_cast<TAdresse*>(cible)->Deposer(deplace);
    EXPECT_EQ(Utilisateur().PrendreTextes(), question);
    EXPECT_EQ(deplace->Parent, depart);
    EXPECT_EQ(PositionsEtLiens(), avant);
    for (const Lien& lien : cas.Perdus) EXPECT_TRUE(Tient(lien)) << lien;
    Utilisateur().Reponses.push_back(TReponse::Oui);
  }
  static_cast<TAdresse*>(cible)->Deposer(deplace);

  EXPECT_EQ(Utilisateur().PrendreTextes(), question);
  ASSERT_EQ(deplace->Parent, cible);
  for (const Lien& lien : cas.Perdus) EXPECT_FALSE(Tient(lien)) << lien;
  for (const Lien& lien : cas.Gardes) EXPECT_TRUE(Tient(lien)) << lien;
  EXPECT_EQ(Proprietes(O('m'), O('s')), lsMiroir);
  EXPECT_EQ(Proprietes(O('s'), O('m')), lsMiroirReporte);
  // The lists of the object shown keep the lines of its links that stay.
  EXPECT_EQ(Form1->ListViewEntree->topLevelItemCount() + Form1->ListViewSortie->topLevelItemCount(),
            static_cast<int>(cas.Gardes.size()));
}

INSTANTIATE_TEST_SUITE_P(Cas, DeplacementLiens, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return NomDeCas(info.param.Nom); });

}  // namespace
