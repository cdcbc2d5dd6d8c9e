// What a CMSI counts and lists for its configuration image, and its link tables, on panels built
// through the model over a real database.
#include <gtest/gtest.h>

#include <functional>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "model/ListeCompil.h"
#include "model/TBus.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TNEMRO.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "tests/commun/NomDeCas.h"
#include "tests/model/AvecInstallation.h"
#include "transfer/fichier/TFichier.h"

namespace {

using Octets = std::vector<std::uint8_t>;

class ComptesCMSI : public AvecInstallation {
 protected:
  static TKOVA* NouveauModule(TCMSI* cmsi, int bus) {
    auto* leBus = static_cast<TBus*>(cmsi->Enfants[bus - 1]);
    EXPECT_TRUE(leBus->AjouterModule());
    return static_cast<TKOVA*>(leBus->Enfants.back());
  }
  static TVoieTrans* Voie(TKOVA* module, int numero, TGenreVoie genre, TSousTypeVoie sousType) {
    auto* voie = static_cast<TVoieTrans*>(module->Enfants[numero - 1]);
    voie->FixerGenre(genre);
    voie->FixerSousType(sousType);
    return voie;
  }
  static TZone* Zone(TECS* ecs, int numero) {
    ecs->AjouterZone(numero);
    return static_cast<TZone*>(ecs->Enfants[numero - 1]);
  }
  static void FixerSynthese(TAdresse* fonction) {
    ASSERT_TRUE(EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                     TAffectations().Entier("Synthese", 1)));
  }

  // What a writer puts into a fresh file; the size it returns must be the file's.
  Octets Ecrit(const std::function<int(TFichier&)>& ecrire) {
    TFichier fichier(Dossier() / "table");
    const int taille = ecrire(fichier);
    const int surDisque = fichier.LireTaille();
    EXPECT_EQ(taille, surDisque);
    Octets octets(std::max(surDisque, 0));
    EXPECT_TRUE(fichier.Lire(octets.data(), 0, surDisque));
    EXPECT_FALSE(fichier.Echec());
    return octets;
  }
};

}  // namespace

// Racks 1 to 30 count, rack 0 does not; a UGA counts once; rows are counted in racks 2 to 30.
TEST_F(ComptesCMSI, ComptesDesRacks) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "FFFF");
  Remplir(Rack(cmsi, 2), "FFF.UUUU");
  Remplir(Rack(cmsi, 3), "FFFFFFFFF");
  ASSERT_TRUE(cmsi->CreerRack0());
  const int types[] = {5, 2, 8, 3};
  for (int i = 0; i < 4; ++i) FixerFacette(Item(Rack(cmsi, 1), i + 1), types[i]);
  FixerFacette(Item(Rack(cmsi, 2), 1), 5);
  FixerFacette(Item(Rack(cmsi, 2), 2), 8);
  for (int emplacement = 1; emplacement <= 3; ++emplacement)
    FixerFacette(Item(Rack(cmsi, 0), emplacement), types[emplacement - 1]);
  // A rack of another panel changes nothing.
  Remplir(Rack(NouvelleCMSI(2, 1), 1), "UUUU");

  EXPECT_EQ(cmsi->CompterFonctions(), 4 + 3 + 9);
  EXPECT_EQ(cmsi->CompterUGA(), 1);
  EXPECT_EQ(cmsi->CompterUGAIGH(), 2);
  EXPECT_EQ(cmsi->CompterCatB(), 1);
  EXPECT_EQ(cmsi->CompterAT(), 2);
  EXPECT_EQ(cmsi->CompterRangees(), 1 + 2);
}

// The field modules under the channels of the panel's modules, whichever bus; a database error
// gives no count at all (the error shown once), so the image cannot be laid out with a wrong one.
TEST_F(ComptesCMSI, ModulesDeTerrainEtErreurDeBase) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  TKOVA* premier = NouveauModule(cmsi, 1);
  TKOVA* second = NouveauModule(cmsi, 3);
  TKOVA* ailleurs = NouveauModule(NouvelleCMSI(2, 1), 1);
  EXPECT_EQ(cmsi->CompterRuna(), 0);
  for (auto [module, voie, numero] : {std::tuple{premier, 1, 1}, std::tuple{premier, 1, 2},
                                      std::tuple{second, 5, 1}, std::tuple{ailleurs, 1, 1}})
    ASSERT_GT(InsererRuna(BaseConfig, numero, module->Enfants[voie - 1]->Identifiant, "R", 90),
              0);
  EXPECT_EQ(cmsi->CompterRuna(), 3);
  EXPECT_TRUE(Utilisateur().Boites.empty());

  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP PROCEDURE COUNT_RUNA;"));
  EXPECT_EQ(cmsi->CompterRuna(), std::nullopt);
  EXPECT_EQ(Utilisateur().Boites.size(), 1u);
}

// Modules bus by bus in slot order, whatever the order they were added in.
TEST_F(ComptesCMSI, ModulesDesQuatreBus) {
  TCMSI* cmsi = NouvelleCMSI(1, 1);
  TKOVA* bus2 = NouveauModule(cmsi, 2);
  TKOVA* bus4 = NouveauModule(cmsi, 4);
  TKOVA* bus1a = NouveauModule(cmsi, 1);
  TKOVA* bus1b = NouveauModule(cmsi, 1);
  TListeCompil modules;
  modules.Ajouter(bus4);  // a list handed in is emptied first
  EXPECT_EQ(cmsi->ListerModules(modules), 4);
  EXPECT_EQ(std::vector<TAdresse*>(modules.begin(), modules.end()),
            (std::vector<TAdresse*>{bus1a, bus1b, bus2, bus4}));
  EXPECT_EQ(modules.Index(bus2), 3);
}

// Racks 1 to 30 slot by slot, a UGA once, then rack 0; the index is the position, the same at
// every numbering; without rack 0 the list ends with the last rack.
TEST_F(ComptesCMSI, ListeDeCompilation) {
  TCMSI* cmsi = NouvelleCMSI(1, 3);
  Remplir(Rack(cmsi, 1), "F");
  Remplir(Rack(cmsi, 2), "F...UUUUF");
  Remplir(Rack(cmsi, 3), "UUUUF");
  const std::vector<TAdresse*> attendu{Item(Rack(cmsi, 1), 1), Item(Rack(cmsi, 2), 1),
                                       Item(Rack(cmsi, 2), 5), Item(Rack(cmsi, 2), 9),
                                       Item(Rack(cmsi, 3), 1), Item(Rack(cmsi, 3), 5)};
  TListeCompil liste;
  EXPECT_EQ(cmsi->NumeroterFonctions(liste), 6);
  EXPECT_EQ(std::vector<TAdresse*>(liste.begin(), liste.end()), attendu);

  ASSERT_TRUE(cmsi->CreerRack0());
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(cmsi->NumeroterFonctions(liste), 6 + 32);
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(liste.Lire(i + 1), attendu[i]);
      EXPECT_EQ(attendu[i]->IndexCompil, i + 1);
    }
    EXPECT_EQ(liste.Lire(7), Item(Rack(cmsi, 0), 1));
    EXPECT_EQ(liste.Lire(38), Item(Rack(cmsi, 0), 32));
    EXPECT_EQ(Item(Rack(cmsi, 0), 32)->IndexCompil, 38);
  }
  EXPECT_EQ(liste.Index(Rack(cmsi, 2)), 0);
}

// Only channels in use with more than two links, module by module, channels in order.
TEST_F(ComptesCMSI, VoiesMultiLiens) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  Remplir(Rack(cmsi, 2), "FFF");
  TKOVA* bus2 = NouveauModule(cmsi, 2);
  TKOVA* bus1 = NouveauModule(cmsi, 1);
  TVoieTrans* trois = Voie(bus2, 1, gvSortie, stDAS);
  TVoieTrans* deux = Voie(bus1, 1, gvSortie, stDAS);
  TVoieTrans* entree = Voie(bus1, 4, gvEntree, stCP);
  for (int emplacement = 1; emplacement <= 3; ++emplacement) {
    trois->Lier(Item(Rack(cmsi, 2), emplacement));
    entree->Lier(Item(Rack(cmsi, 2), emplacement));
    if (emplacement < 3) deux->Lier(Item(Rack(cmsi, 2), emplacement));
  }
  ASSERT_EQ(trois->Liens.size(), 3u);
  ASSERT_EQ(entree->Liens.size(), 3u);
  TListeCompil multiLiens;
  EXPECT_EQ(cmsi->ListerVoiesMultiLiens(multiLiens), 2);
  EXPECT_EQ(std::vector<TAdresse*>(multiLiens.begin(), multiLiens.end()),
            (std::vector<TAdresse*>{entree, trois}));
}

// Repeaters in slot order, an empty slot skipped; each block 78 bytes and 428 per panel shown.
// More slots than the image holds list nothing and say so.
TEST_F(ComptesCMSI, ListeDesNemros) {
  TCMSI* cmsi = NouvelleCMSI(1, 2);
  Remplir(Rack(cmsi, 2), "F");
  TECS* ecs = CreerECS(1);
  Zone(ecs, 1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(cmsi->AjouterNemro());
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, cmsi->Nemros[0]->Identifiant, "Hall"));
  ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, cmsi->Nemros[2]->Identifiant, "Accueil"));
  cmsi->Nemros[0]->Lier(cmsi);
  cmsi->Nemros[0]->Lier(ecs);
  cmsi->SupprimerNemro(2);

  std::vector<std::string> noms{"ancien"};
  int taille = -1;
  TMessagesCompil messages;
  EXPECT_EQ(cmsi->ListerNemros(noms, taille, messages), 2);
  EXPECT_EQ(noms, (std::vector<std::string>{"Hall", "Accueil"}));
  EXPECT_EQ(taille, 78 + 428 * 2 + 78);
  EXPECT_TRUE(messages.empty());

  cmsi->Nemros.resize(33, nullptr);
  EXPECT_EQ(cmsi->ListerNemros(noms, taille, messages), 0);
  EXPECT_TRUE(noms.empty());
  EXPECT_EQ(taille, 0);
  EXPECT_EQ(messages, TMessagesCompil{"Plus de 32 Nemro : aucun Nemro n'est compilé"});
}
