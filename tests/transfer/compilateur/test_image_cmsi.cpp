// A CMSI's configuration image compiled from installations built through the model: the whole
// file of an empty panel byte by byte, the directory of a small panel, the image against its own
// directory, header and lookup tables over several installations, and a compile that must not be
// used.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "database/Affectations.h"
#include "database/EcrituresEntites.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/Lectures.h"
#include "database/LecturesEnregistrements.h"
#include "database/Liens.h"
#include "database/TInfoBase.h"
#include "model/LiensScenario.h"
#include "platform/Fichiers.h"
#include "resources/TexteMulti.h"
#include "tests/commun/InteractionScriptee.h"
#include "tests/commun/NomDeCas.h"
#include "tests/transfer/compilateur/AvecCompilation.h"
#include "transfer/SectionsReseau.h"
#include "transfer/fichier/TFichier.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

::testing::AssertionResult MemesOctets(const Octets& attendu, const Octets& obtenu) {
  const std::size_t commun = std::min(attendu.size(), obtenu.size());
  for (std::size_t i = 0; i < commun; ++i)
    if (attendu[i] != obtenu[i]) {
      std::ostringstream texte;
      texte << "byte " << i << ": expected " << int(attendu[i]) << ", got " << int(obtenu[i]);
      return ::testing::AssertionFailure() << texte.str();
    }
  if (attendu.size() != obtenu.size())
    return ::testing::AssertionFailure()
           << "size: expected " << attendu.size() << ", got " << obtenu.size();
  return ::testing::AssertionSuccess();
}

class ImageCMSI : public TestCompilation {
 public:
  // The small panel of the worked directory: two functions in rack 1, one module whose channels
  // 1 and 2 the first function drives, one ECS with two zone slots; 30 bytes of names.
  static void ConstruireExemple() {
    TCMSI* cmsi = AjouterCMSI(1);
    TKOVA* module = AjouterModule(cmsi, 1);
    FixerModeVoie(Voie(module, 1), 1);
    FixerModeVoie(Voie(module, 2), 1);
    Remplir(Rack(cmsi, 1), "FF");
    TECS* ecs = AjouterECS(1);
    AjouterZone(ecs);
    AjouterZone(ecs);
    Reconstruire();
    cmsi = CMSI(1);
    module = Module(cmsi, 1, 1);
    TAdresse* fonction = Item(Rack(cmsi, 1), 1);
    Voie(module, 1)->Lier(fonction);
    Voie(module, 2)->Lier(fonction);
    Nommer(cmsi, "CMSI un");
    Nommer(fonction, "F1");
    Nommer(Item(Rack(cmsi, 1), 2), "F2");
    Nommer(Voie(module, 1), "V1");
    Nommer(Voie(module, 2), "V2");
    Nommer(ECS(1), "ECS");
    Nommer(Zone(ECS(1), 1), "Z1");
    Nommer(Zone(ECS(1), 2), "Z2");
  }

  // Two CMSI and two ECS with every kind of record: items and a UGA in two racks, a multi-link
  // channel, an input channel with two field modules, empty zone slots, zones and a repeater
  // linked to items of both panels and to a zone, and two mirrors in CMSI 1 of one function of
  // CMSI 2.
  static void ConstruireComplete() {
    // Pools seeded away from 1, so that an address counted from anything else shows.
    ASSERT_TRUE(EcrireBasesModbus(BaseConfig, 40, 200, 500));
    TCMSI* cmsi = AjouterCMSI(1);
    AjouterCMSI(2);
    Remplir(Rack(cmsi, 1), "FF");
    Remplir(AjouterRack(cmsi), "FFUUUUF");
    TKOVA* module = AjouterModule(cmsi, 1);
    AjouterModule(cmsi, 2);
    FixerModeVoie(Voie(module, 1), 1);
    FixerModeVoie(Voie(module, 2), 9);
    const int idVoie = Voie(module, 2)->Identifiant;
    ASSERT_TRUE(EcrireChampsVoie(BaseConfig, idVoie,
                                 TAffectations().Entier("NbRuna", 2).Texte("TypeAdr", "runa")));
    ASSERT_GT(InsererRuna(BaseConfig, 1, idVoie, "D\xE9tecteur hall", 600), 0);
    ASSERT_GT(InsererRuna(BaseConfig, 2, idVoie, "D\xE9tecteur escalier", 601), 0);
    TECS* ecs = AjouterECS(1);
    AjouterZone(ecs, 1);
    AjouterZone(ecs, 3);
    AjouterZone(AjouterECS(2));
    AjouterNemro(cmsi);
    Remplir(Rack(CMSI(2), 1), "F");
    Reconstruire();
    cmsi = CMSI(1);
    module = Module(cmsi, 1, 1);
    TRack* rack = Rack(cmsi, 2);
    for (int emplacement : {1, 2, 7}) Voie(module, 1)->Lier(Item(rack, emplacement));
    Voie(module, 2)->Lier(Item(rack, 2));
    Zone(ECS(1), 3)->Lier(Item(rack, 3));
    Item(rack, 1)->Lier(Item(rack, 3), false);
    // Two mirrors of one function of CMSI 2: a remote node with two holders, and, compiled from
    // CMSI 2, a holder of two remote nodes.
    for (int emplacement : {1, 2})
      LierMiroir(Item(Rack(cmsi, 1), emplacement), Item(Rack(CMSI(2), 1), 1));
    // The repeater shows items that drive outputs, in each of its modes.
    TNEMRO* nemro = Nemro(cmsi, 1);
    nemro->Lier(Zone(ECS(1), 3));
    nemro->Lier(Item(rack, 2));
    nemro->Lier(Item(rack, 7));
    nemro->Lier(Item(Rack(CMSI(2), 1), 1));
    static_cast<TAdresse*>(nemro)->FixerProprietes(Item(rack, 7), mnVoisine);
    static_cast<TAdresse*>(nemro)->FixerProprietes(Zone(ECS(1), 3), mnLocale);
    // A name of 40 bytes fills its field: no zero byte after it.
    Nommer(Item(rack, 7), std::string(40, 'n'));
    // Compiled as a saved file opens again.
    Reconstruire();
  }

protected:
  // The panel's functions and UGAs as the installation placed them: racks 1 to 30 by number, then
  // rack 0, each slot by slot, a UGA once.
  static std::vector<TAdresse*> ItemsDansLOrdre(TCMSI* cmsi) {
    std::vector<TAdresse*> items;
    for (const int numero : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0}) {
      const TRack* rack = Rack(cmsi, numero);
      if (!rack) continue;
      for (std::size_t i = 0; i < rack->Enfants.size(); ++i)
        if (rack->Enfants[i] && (i == 0 || rack->Enfants[i] != rack->Enfants[i - 1]))
          items.push_back(rack->Enfants[i]);
    }
    return items;
  }
  // The modules of buses 1 to 4, bus by bus.
  static std::vector<TAdresse*> ModulesDansLOrdre(TCMSI* cmsi) {
    std::vector<TAdresse*> modules;
    for (int bus = 1; bus <= 4; ++bus)
      for (TAdresse* module : Bus(cmsi, bus)->Enfants) modules.push_back(module);
    return modules;
  }
  // The MODBUS address that a pool seeded below base gave each object, by database key: the
  // installations checked here free no address, so the addresses follow the order in which the
  // objects were made, which is the order of their keys.
  static std::map<int, int> AdressesDonnees(const std::vector<TAdresse*>& objets, int base) {
    std::vector<int> cles;
    for (const TAdresse* objet : objets) cles.push_back(objet->Identifiant);
    std::sort(cles.begin(), cles.end());
    std::map<int, int> adresses;
    for (std::size_t rang = 0; rang < cles.size(); ++rang)
      adresses[cles[rang]] = base + static_cast<int>(rang);
    return adresses;
  }
  // The address of a function or UGA of any panel, as its panel's pool gave it.
  static int AdresseDonnee(const TAdresse* item) {
    return AdressesDonnees(ItemsDansLOrdre(static_cast<TCMSI*>(item->LireCentrale())),
                           LireInfoBase(BaseConfig).BaseModbusFonction)
        .at(item->Identifiant);
  }
  // The functions and UGAs of another panel that a list of an item holds.
  static std::vector<TAdresse*> Distants(const std::vector<TAdresse*>& liste,
                                         const TAdresse* centrale) {
    std::vector<TAdresse*> distants;
    for (TAdresse* objet : liste)
      if ((objet->Type == tnFonction || objet->Type == tnUGA) &&
          objet->LireCentrale() != centrale)
        distants.push_back(objet);
    return distants;
  }

  // The remote links: as many 12-byte entries as block 1 counts, each naming a function or UGA
  // of another panel and pointing at its own 4-byte entry in the scenario section, which names
  // an item of this panel that holds it in the list the offset stands for.
  void VerifierLiensDistants(const std::vector<TAdresse*>& items) {
    const int x = LireMot(243);
    EXPECT_EQ(TailleEnreg(17), 12);
    ASSERT_EQ(Entree(18) - Entree(17), 12 * x);
    std::set<int> pointes;
    for (int k = 0; k < x; ++k) {
      SCOPED_TRACE("remote link " + std::to_string(k + 1));
      const int entree = Entree(17) + 12 * k;
      const int a = LireLong(entree + 4);
      const int b = LireLong(entree + 8);
      ASSERT_TRUE(a != 0 || b != 0);
      if (a && b) {
        EXPECT_EQ(a, b);
      }
      const int cible = a ? a : b;
      EXPECT_TRUE(pointes.insert(cible).second);
      ASSERT_GE(cible, Entree(16));
      ASSERT_LE(cible + 4, static_cast<int>(Image().size()));
      EXPECT_EQ(LireMot(cible + 2), 0);
      const int position = LireMot(cible);
      ASSERT_GE(position, 1);
      ASSERT_LE(position, static_cast<int>(items.size()));
      TAdresse* item = items[static_cast<std::size_t>(position - 1)];
      const TCotesScenario cotes = CotesScenario(item);
      ASSERT_TRUE(cotes);
      int trouves = 0;
      for (const auto& [offset, liste] : {std::pair{a, cotes.Sorties}, {b, cotes.Entrees}}) {
        if (!offset) continue;
        for (const TAdresse* distant : Distants(*liste, item->LireCentrale()))
          if (LireMot(entree) == NumeroReseau(*distant->LireCentrale()) &&
              LireMot(entree + 2) == AdresseDonnee(distant))
            ++trouves;
      }
      EXPECT_EQ(trouves, (a != 0) + (b != 0));
    }
  }

  // Each repeater: its index record and its data block, one per-panel record for each panel whose
  // items it shows, with the bit of each shown item cleared in the mask (a function or UGA by its
  // place among its panel's items, a zone by its number) and set in the bitmap of its mode.
  void VerifierNemros(TCMSI* cmsi) {
    int n = 0, bloc = Entree(13);
    for (TNEMRO* nemro : cmsi->Nemros) {
      if (!nemro) continue;
      SCOPED_TRACE("repeater " + std::to_string(nemro->Numero));
      const int index = Entree(12) + 13 * n++;
      EXPECT_EQ(LireChamp(LireLong(index + 1)), EnChamp(nemro->LireNomBase()));
      EXPECT_EQ(LireLong(index + 5), bloc);
      std::map<TAdresse*, std::vector<const TAdresse*>> parCentrale;
      for (const auto* liste : {&nemro->Fonctions, &nemro->UGAs, &nemro->Zones})
        for (const TAdresse* objet : *liste) parCentrale[objet->LireCentrale()].push_back(objet);
      const int taille = 78 + 428 * static_cast<int>(parCentrale.size());
      EXPECT_EQ(LireLong(index + 9), taille);
      EXPECT_EQ(LireLong(bloc + 4), taille);
      ASSERT_EQ(LireOctet(bloc + 29), static_cast<int>(parCentrale.size()));
      for (int r = 0; r < LireOctet(bloc + 29); ++r) {
        const int enreg = bloc + 78 + 428 * r;
        const auto centrale = std::find_if(
            parCentrale.begin(), parCentrale.end(),
            [&](const auto& paire) { return NumeroReseau(*paire.first) == LireOctet(enreg + 1); });
        ASSERT_NE(centrale, parCentrale.end());
        Octets masque(128, 0xFF), voisines(128, 0), locales(128, 0);
        auto* panneauCMSI = centrale->first->Type == tnCMSI
                                 ? static_cast<TCMSI*>(centrale->first)
                                 : nullptr;
        const std::vector<TAdresse*> siens =
            panneauCMSI ? ItemsDansLOrdre(panneauCMSI) : std::vector<TAdresse*>{};
        for (const TAdresse* objet : centrale->second) {
          const auto place = std::find(siens.begin(), siens.end(), objet);
          const int numero = objet->Type == tnZone
                                 ? objet->Numero
                                 : static_cast<int>(place - siens.begin()) + 1;
          const auto bit = static_cast<std::uint8_t>(1 << ((numero - 1) % 8));
          const auto octet = static_cast<std::size_t>((numero - 1) / 8);
          masque[octet] &= static_cast<std::uint8_t>(~bit);
          const int mode = Proprietes(nemro, objet);
          if (mode == mnVoisine) voisines[octet] |= bit;
          if (mode == mnLocale) locales[octet] |= bit;
        }
        EXPECT_EQ(Extrait(enreg + 44, 128), masque);
        EXPECT_EQ(Extrait(enreg + 172, 128), voisines);
        EXPECT_EQ(Extrait(enreg + 300, 128), locales);
        parCentrale.erase(centrale);
      }
      bloc += taille;
    }
    EXPECT_EQ(LireOctet(233), n);
    EXPECT_EQ(bloc, Entree(14));
  }

  // The image as the panel reads it: every table where the directory says, every name a record
  // points at the object's own, the header's total the file's size.
  void VerifierImage(TCMSI* cmsi) {
    SCOPED_TRACE("CMSI " + std::to_string(cmsi->Numero));
    const int taille = static_cast<int>(Image().size());
    ASSERT_GT(taille, 0);
    EXPECT_EQ(LireLong(0), 64);
    EXPECT_EQ(LireLong(4), taille);
    // Physical order: entries 1 to 15, then 17, 18, 19, and the scenario section last.
    int precedent = 159;
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 16}) {
      EXPECT_GE(Entree(n), precedent) << "entry " << n;
      precedent = Entree(n);
    }
    EXPECT_LE(Entree(16), taille);
    EXPECT_EQ(LireChamp(Entree(14)), EnChamp(cmsi->LireNomBase()));

    // Record i is the i-th item of the racks as built; its address is the one its pool gave.
    const std::vector<TAdresse*> items = ItemsDansLOrdre(cmsi);
    const TInfoBase bases = LireInfoBase(BaseConfig);
    const std::map<int, int> adressesItems = AdressesDonnees(items, bases.BaseModbusFonction);
    const int f = static_cast<int>(items.size());
    EXPECT_EQ(LireMot(160), (Entree(4) - Entree(3)) / 30);
    EXPECT_GE(LireMot(160), f);
    for (int i = 1; i <= f; ++i) {
      const TAdresse* item = items[static_cast<std::size_t>(i - 1)];
      const int enreg = Entree(3) + 30 * (i - 1);
      EXPECT_EQ(LireMot(enreg), i);
      EXPECT_EQ(LireChamp(LireLong(enreg + 21)), EnChamp(item->LireNomBase()));
      const int modbus = adressesItems.at(item->Identifiant);
      EXPECT_EQ(LireMot(enreg + 28), modbus);
      if (modbus > 0 && modbus < 292) {
        EXPECT_EQ(LireMot(Entree(9) + 2 * modbus), i);
      }
      for (int decalage : {13, 17})
        if (const int table = LireLong(enreg + decalage)) {
          EXPECT_GE(table, Entree(16));
          EXPECT_LT(table, taille);
        }
    }
    const std::vector<TAdresse*> modules = ModulesDansLOrdre(cmsi);
    std::vector<TAdresse*> voies;
    for (const TAdresse* module : modules)
      voies.insert(voies.end(), module->Enfants.begin(), module->Enfants.end());
    const std::map<int, int> adressesVoies = AdressesDonnees(voies, bases.BaseModbusVoie);
    for (int k = 0; k < static_cast<int>(modules.size()); ++k) {
      const TAdresse* module = modules[static_cast<std::size_t>(k)];
      EXPECT_EQ(LireOctet(Entree(4) + 41 * k), module->Numero);
      // Each channel record: the channel's name, its field modules' records, its address, which
      // the lookup table of channels leads back from.
      for (int numero = 1; numero <= 5; ++numero) {
        SCOPED_TRACE("module " + std::to_string(k + 1) + ", channel " + std::to_string(numero));
        const auto* voie = static_cast<const TVoieTrans*>(module->Enfants[numero - 1]);
        const int enreg = Entree(5) + 50 * k + 10 * (numero - 1);
        const int modbus = adressesVoies.at(voie->Identifiant);
        EXPECT_EQ(LireMot(enreg + 8), modbus);
        if (modbus > 0 && modbus < 640) {
          EXPECT_EQ(Extrait(Entree(8) + 2 * modbus, 2),
                    (Octets{std::uint8_t(k + 1), std::uint8_t(numero)}));
        }
        if (voie->Genre == gvNonUtilisee) {
          EXPECT_EQ(Extrait(enreg, 8), Zeros(8));
          continue;
        }
        EXPECT_EQ(LireChamp(LireLong(enreg)), EnChamp(voie->LireNomBase()));
        std::vector<std::string> libelles;
        LireLibellesEnfants(BaseConfig, voie->Identifiant, libelles);
        for (std::size_t i = 0; i < libelles.size(); ++i) {
          const int sousAdresse = LireLong(enreg + 4) + 10 * static_cast<int>(i);
          ASSERT_LT(sousAdresse, Entree(7));
          EXPECT_EQ(LireChamp(LireLong(sousAdresse)), EnChamp(libelles[i]));
          EXPECT_EQ(LireMot(sousAdresse + 4),
                    LireModbusEnfant(BaseConfig, voie->Identifiant, static_cast<int>(i) + 1));
        }
      }
    }

    int ecs = 0, emplacements = 0;
    for (TECS* panneau : Form1->TabECS) {
      if (!panneau) continue;
      const int enreg = Entree(10) + 13 * ecs++;
      EXPECT_EQ(LireOctet(enreg), panneau->Numero);
      EXPECT_EQ(LireChamp(LireLong(enreg + 2)), EnChamp(panneau->LireNomBase()));
      EXPECT_EQ(LireLong(enreg + 6), Entree(11) + 11 * emplacements);
      for (int slot = 0; slot < panneau->LireNbEnfants(); ++slot, ++emplacements) {
        const int zone = Entree(11) + 11 * emplacements;
        if (panneau->Enfants[slot] == nullptr) {
          EXPECT_EQ(Extrait(zone, 11), Zeros(11));
          continue;
        }
        EXPECT_EQ(LireMot(zone), slot + 1);
        EXPECT_EQ(LireChamp(LireLong(zone + 3)), EnChamp(panneau->Enfants[slot]->LireNomBase()));
      }
    }
    EXPECT_EQ(LireOctet(159), ecs);
    EXPECT_EQ(Entree(12), Entree(11) + 11 * emplacements);

    VerifierLiensDistants(items);
    VerifierNemros(cmsi);

    EXPECT_EQ(LireOctet(Entree(18)), cmsi->LireModbus());
    EXPECT_EQ(LireOctet(Entree(18) + 1), cmsi->Numero + 32);
    EXPECT_EQ(LireLong(Entree(18) + 6), Entree(19));
    EXPECT_EQ(Entree(16) - Entree(19), 5 * LireOctet(Entree(18) + 4));

    EXPECT_EQ(Suivi.Maximum, Entree(19));
    ASSERT_FALSE(Suivi.Positions.empty());
    EXPECT_EQ(Suivi.Positions.front(), 1);
    EXPECT_EQ(Suivi.Positions.back(), Suivi.Maximum);
    EXPECT_TRUE(std::is_sorted(Suivi.Positions.begin(), Suivi.Positions.end()));
    EXPECT_TRUE(FichiersTemporaires().empty());
    EXPECT_TRUE(SectionsDansLeProgramme().empty());
  }
};

TEST_F(ImageCMSI, CentraleVideOctetParOctet) {
  TCMSI* cmsi = AjouterCMSI(1);
  Nommer(cmsi, "Centrale A");
  std::array<std::uint8_t, 48> logo{};
  for (int i = 0; i < 48; ++i) logo[i] = static_cast<std::uint8_t>(i + 1);
  ASSERT_TRUE(EcrireOptionsCMSI(BaseConfig, cmsi->Identifiant, true, false, true, false, "CDAB",
                                "BBDA", 2, logo));
  Sql("UPDATE infobase SET VersionFichier = '1.04', VersionConfig = '200', "
      "NomConfig = 'Plan du site', NomInstallateur = 'Soci\xE9t\xE9 S\xFBre', "
      "Creation = '2013-05-07', Modification = '2014-12-31', MODERESEAU = 1 WHERE ID = 1;");
  Reconstruire();

  const TResultatCompil resultat = Compiler(CMSI(1));

  const Octets entrees = Joindre({
      Long(159),  {0},  Long(245),  {0},  Long(341),  {30}, Long(341),  {41},
      Long(341),  {10}, Long(341),  {10}, Long(341),  {0},  Long(341),  {2},
      Long(1621), {2},  Long(2205), {13}, Long(2205), {11}, Long(2205), {13},
      Long(2205), {0},  Long(2205), {0},  Long(2216), {0},  Long(2226), {0},
      Long(2216), {12}, Long(2216), {10}, Long(2226), {5},
  });
  const Octets bloc1 = Joindre({
      {0}, Mot(0), {0},
      {0x15},  // Sortie12, MaskAno, network mode
      Champ("CDAB", 4), Champ("BBDA", 4), Mot(0), Mot(0), Mot(0), Mot(0), Mot(0),
      {2}, Octets(logo.begin(), logo.end()), Mot(0), {0}, {0, 0, 0, 0},
      Long(0x1234), {2}, Mot(0),
  });
  const Octets bloc2 = Joindre({
      Champ("Plan du site", 40), Champ("Soci\x82t\x82 S\x96re", 40), {13, 5, 7, 14, 12, 31},
      {1, 4}, {0xFF, 0xC8}, Zeros(6),
  });
  const Octets attendu = Joindre({
      Long(64), Long(2226), Zeros(56), entrees, bloc1, bloc2, Zeros(1280), Zeros(584),
      Champ("Centrale A", 11), {2, 33, 3, 1, 0, 5}, Long(2226),
  });
  ASSERT_EQ(entrees.size(), 95u);
  ASSERT_EQ(bloc1.size(), 86u);
  ASSERT_EQ(bloc2.size(), 96u);
  EXPECT_TRUE(MemesOctets(attendu, Image()));
  EXPECT_TRUE(resultat.SansMessage());
  EXPECT_EQ(Suivi.Journal, QStringList{TexteMulti(224)});
  EXPECT_EQ(Suivi.NonConformites, 0);
  EXPECT_EQ(CMSI(1)->OctetOptions, 0x15);
  VerifierImage(CMSI(1));
}

TEST_F(ImageCMSI, RepertoireDeLExempleADeuxFonctions) {
  ConstruireExemple();
  const TResultatCompil resultat = Compiler(CMSI(1));
  ASSERT_TRUE(resultat.ImageUtilisable()) << resultat.Messages.front();
  constexpr std::array<int, 19> Offsets = {159,  245,  341,  401,  442,  492,  492,
                                           492,  1772, 2356, 2369, 2391, 2391, 2391,
                                           2421, 2442, 2427, 2427, 2437};
  constexpr std::array<int, 19> Tailles = {0, 0, 30, 41, 10, 10, 0, 2, 2, 13,
                                           11, 13, 0, 0, 0, 0, 12, 10, 5};
  for (int n = 1; n <= 19; ++n) {
    EXPECT_EQ(Entree(n), Offsets[n - 1]) << "entry " << n;
    EXPECT_EQ(TailleEnreg(n), Tailles[n - 1]) << "entry " << n;
  }
  // The first function's channel list: channels 1 and 2, nothing left out.
  EXPECT_EQ(Extrait(2421, 6), Joindre({Mot(1), Mot(2), Mot(0xFFFF)}));
  EXPECT_EQ(LireLong(341 + 9), 2421);
  EXPECT_EQ(LireLong(371 + 9), 0);
  VerifierImage(CMSI(1));
}

struct TCasInstallation {
  std::string Nom;
  std::function<void()> Construire;
};

class ImageCoherente : public ImageCMSI,
                       public ::testing::WithParamInterface<TCasInstallation> {};

TEST_P(ImageCoherente, ChaqueSectionOuLeRepertoireLaPlace) {
  GetParam().Construire();
  if (HasFatalFailure()) return;
  for (TCMSI* cmsi : Form1->TabCMSI) {
    if (!cmsi) continue;
    const TResultatCompil resultat = Compiler(cmsi);
    ASSERT_TRUE(resultat.ImageUtilisable()) << resultat.Messages.back();
    VerifierImage(cmsi);
    // Every panel here was made new and opened again: its default codes.
    EXPECT_EQ(Extrait(164, 8), Joindre({Champ("DACB", 4), Champ("BDAC", 4)}));
    // Nothing here re-arms outside evacuation, drives a sounder or a contact, or is in "fil de
    // l'eau" mode: no function record and no delay byte of an output carries the marks.
    for (int i = 0; i < LireMot(160); ++i)
      if (LireOctet(Entree(3) + 30 * i + 4) != 10) {
        EXPECT_EQ(LireOctet(Entree(3) + 30 * i + 8) & 0x20, 0) << "record " << i + 1;
      }
    for (int k = 0; k < (Entree(5) - Entree(4)) / 41; ++k)
      for (int voie = 0; voie < 4; ++voie) {
        EXPECT_EQ(LireOctet(Entree(4) + 41 * k + 1 + 8 * voie + 2) & 0x80, 0)
            << "module " << k + 1 << ", channel " << voie + 1;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ImageCoherente,
    ::testing::Values(TCasInstallation{"CentraleVide",
                                       [] {
                                         AjouterCMSI(3);
                                         Reconstruire();
                                       }},
                      TCasInstallation{"ExempleDeuxFonctions", &ImageCMSI::ConstruireExemple},
                      TCasInstallation{"InstallationComplete", &ImageCMSI::ConstruireComplete}),
    [](const auto& info) { return NomDeCas(info.param.Nom); });

// A field-module row on a channel not in use has no record, and is not counted either: the
// directory matches the tables, and the image is offered for download.
TEST_F(ImageCMSI, UnModuleDeTerrainDUneVoieInutiliseeNEstNiEcritNiCompte) {
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = AjouterModule(cmsi, 1);
  ASSERT_GT(InsererRuna(BaseConfig, 1, Voie(module, 3)->Identifiant, "orphelin", 600), 0);
  TECS* ecs = AjouterECS(1);
  AjouterZone(ecs);

  const TResultatCompil resultat = Compiler(cmsi);

  EXPECT_EQ(resultat.Issue, TIssueCompil::SansMessage);
  EXPECT_EQ(Entree(6), Entree(7));
  EXPECT_EQ(static_cast<std::size_t>(LireLong(4)), Image().size());
  const Octets image = Image();
  EXPECT_EQ(std::string(image.begin(), image.end()).find("orphelin"), std::string::npos);
  EXPECT_TRUE(FichiersTemporaires().empty());
  EXPECT_TRUE(SectionsDansLeProgramme().empty());
}

// Nothing that could not be written is offered for download: the image, the section files, the
// ECS's network file. The link row a zone records is undone with the compile that failed.
TEST_F(ImageCMSI, UnFichierQuiNePeutEtreEcritFaitEchouerLaCompilation) {
  TCMSI* cmsi = AjouterCMSI(1);
  TECS* ecs = AjouterECS(1);
  AjouterZone(ecs);
  const auto absent = Dossier() / "absent";
  const auto compiler = [&](TAdresse* centrale, const std::filesystem::path& image,
                            const std::filesystem::path& dossier) {
    TFichier fichier(image);
    return CompilerImage(centrale, fichier, dossier);
  };

  TResultatCompil resultat = compiler(cmsi, absent / "Config.hex", Dossier());
  EXPECT_EQ(resultat.Issue, TIssueCompil::Echec);
  ASSERT_FALSE(resultat.Messages.empty());
  EXPECT_TRUE(resultat.Messages.front().starts_with("Écriture impossible"))
      << resultat.Messages.front();
  EXPECT_EQ(Proprietes(cmsi, ecs), -1);

  // A temporary folder that cannot hold a folder: a plain file stands in its place.
  const auto fichier = Dossier() / "un fichier";
  ASSERT_EQ(EcrireFichier(fichier, "x"), 0);
  setenv("TMPDIR", fichier.c_str(), 1);
  resultat = compiler(cmsi, Dossier() / "Config.hex", Dossier());
  EXPECT_EQ(resultat.Issue, TIssueCompil::Echec);
  ASSERT_FALSE(resultat.Messages.empty());
  EXPECT_TRUE(resultat.Messages.front().starts_with("Dossier temporaire"))
      << resultat.Messages.front();
  EXPECT_EQ(std::filesystem::file_size(Dossier() / "Config.hex"), 0u);

  resultat = compiler(ecs, Dossier() / "Config.hex", absent);
  EXPECT_EQ(resultat.Issue, TIssueCompil::Echec);
  const std::string reseau = AnsiDepuisChemin(absent / "CompilECSn1.net");
  EXPECT_EQ(resultat.Messages,
            TMessagesCompil{"Écriture impossible : " + reseau + " : le dossier de « " + reseau +
                            " » n'existe pas."});
  EXPECT_TRUE(SectionsDansLeProgramme().empty());
}

TEST_F(ImageCMSI, LesConstatsSontJournalisesEtLaNonConformiteSignalee) {
  TCMSI* cmsi = AjouterCMSI(1);
  Remplir(Rack(cmsi, 1), "UUUU");
  TKOVA* module = AjouterModule(cmsi, 1);
  FixerModeVoie(Voie(module, 1), 1);
  Reconstruire();
  cmsi = CMSI(1);
  TAdresse* uga = Item(Rack(cmsi, 1), 1);
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, uga->Identifiant,
                                   TAffectations().Entier("Temporisation", 31)));

  const TResultatCompil resultat = Compiler(cmsi);

  ASSERT_EQ(resultat.Issue, TIssueCompil::AvecMessages);
  EXPECT_TRUE(resultat.ImageUtilisable());
  EXPECT_TRUE(resultat.NonConformite);
  EXPECT_EQ(Suivi.NonConformites, 1);
  ASSERT_EQ(Suivi.Journal.size(), static_cast<int>(resultat.Messages.size()));
  EXPECT_TRUE(Suivi.Journal.filter(QStringLiteral("NON CONFORME")).size() == 1);
  EXPECT_FALSE(Suivi.Journal.contains(TexteMulti(224)));
  VerifierImage(cmsi);

  // Findings without a non-conformity: the image is still offered, after confirmation only.
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, uga->Identifiant,
                                   TAffectations().Entier("Temporisation", 10)));
  const TResultatCompil suivant = Compiler(cmsi);
  EXPECT_EQ(suivant.Issue, TIssueCompil::AvecMessages);
  EXPECT_FALSE(suivant.NonConformite);
  EXPECT_EQ(Suivi.NonConformites, 0);
}

// A channel of one panel linked to a function of another, as an older file may hold it: neither
// panel's image carries the link, and both compiles name it. CMSI 1's function reads its own DM
// channel 2 and CMSI 2's channel 1, while CMSI 1 has an unrelated channel 1 of its own.
TEST_F(ImageCMSI, UnLienDeVoieEntreDeuxCentralesEstLaisseDeCoteEtSignale) {
  TCMSI* un = AjouterCMSI(1);
  TCMSI* deux = AjouterCMSI(2);
  FixerFacette(AjouterFonction(Rack(un, 1), 1), 2);
  TKOVA* ici = AjouterModule(un, 1);
  TKOVA* ailleurs = AjouterModule(deux, 1);
  for (TVoieTrans* voie : {Voie(ici, 1), Voie(ici, 2), Voie(ailleurs, 1)}) FixerModeVoie(voie, 9);
  TAdresse* fonction = Item(Rack(un, 1), 1);
  InsererLien(BaseConfig, Voie(ici, 2)->Identifiant, fonction->Identifiant, lsSimple);
  InsererLien(BaseConfig, Voie(ailleurs, 1)->Identifiant, fonction->Identifiant, lsSimple);
  const std::string fichier = AnsiDepuisChemin(Dossier() / "ancien.brn");
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, fichier));
  ASSERT_TRUE(ChargerFichierProjet(BaseConfig, fichier, false, "1.04"));
  ASSERT_TRUE(Form1->ReconstruireDepuisBase());
  ASSERT_EQ(static_cast<TFonction*>(Item(Rack(CMSI(1), 1), 1))->Entrees.size(), 2u);
  const std::string constat =
      "Voie 1 (BUS 1  KOVA 1) du CMSI 2 li\xE9" "e \xE0 Fonction 1-1 du CMSI 1 : lien ignor\xE9";

  TResultatCompil resultat = Compiler(CMSI(1));
  ASSERT_EQ(resultat.Issue, TIssueCompil::AvecMessages);
  EXPECT_EQ(std::count(resultat.Messages.begin(), resultat.Messages.end(), constat), 1);
  VerifierImage(CMSI(1));
  // The function's channel list names its own channel 2 only.
  const int liste = LireLong(Entree(3) + 9);
  ASSERT_GT(liste, 0);
  EXPECT_EQ(Extrait(liste, 4), Joindre({Mot(2), Mot(0xFFFF)}));
  EXPECT_EQ(Entree(17) - Entree(15), 4);

  resultat = Compiler(CMSI(2));
  ASSERT_EQ(resultat.Issue, TIssueCompil::AvecMessages);
  EXPECT_EQ(resultat.Messages,
            (TMessagesCompil{constat, "Voie 1" + TexteMultiAnsi(175) + " (BUS 1  KOVA 1)"}));
  VerifierImage(CMSI(2));
  // The channel points at no item of CMSI 2.
  EXPECT_EQ(Extrait(Entree(4) + 1, 8), (Octets{32 + 4, 0, 0, 0, 0, 0, 0, 0}));
}

// Out of network mode, a function that drives a function of the same type moves to another panel:
// the link goes with the user's agreement, so neither compile counts it any more. Each tells that
// the item it names lacks that side, and the moved function's record points at no output.
TEST_F(ImageCMSI, UnDeplacementVersUneAutreCentraleNeLaissePasDeLienRefuseALaCompilation) {
  Remplir(Rack(AjouterCMSI(1), 1), "FF");
  AjouterCMSI(2);
  Reconstruire();
  TAdresse* pilote = Item(Rack(CMSI(1), 1), 1);
  TAdresse* pilotee = Item(Rack(CMSI(1), 1), 2);
  for (TAdresse* fonction : {pilote, pilotee}) FixerFacette(fonction, 0);
  pilotee->Lier(pilote, true);
  Utilisateur().Reponses.push_back(TReponse::Oui);
  static_cast<TAdresse*>(Rack(CMSI(2), 1))->Deposer(pilote);
  EXPECT_EQ(Utilisateur().PrendreTextes().size(), 1u);
  ASSERT_EQ(pilote->LireCentrale(), CMSI(2));
  const auto constat = [](const TAdresse* item, int texte) {
    return item->Intitule + std::to_string(item->NumeroAffiche) + TexteMultiAnsi(texte);
  };

  TResultatCompil resultat = Compiler(CMSI(2));
  ASSERT_TRUE(resultat.ImageUtilisable());
  EXPECT_EQ(std::count(resultat.Messages.begin(), resultat.Messages.end(),
                       constat(pilote, TexteAucuneSortie)),
            1);
  EXPECT_EQ(LireLong(Entree(3) + 13), 0);

  resultat = Compiler(CMSI(1));
  ASSERT_TRUE(resultat.ImageUtilisable());
  EXPECT_EQ(std::count(resultat.Messages.begin(), resultat.Messages.end(),
                       constat(pilotee, TexteAucuneEntree)),
            1);
}

}  // namespace

namespace {

// A function shown on a repeater, which drives a DAS and a relay: the repeater's row, in any of
// its modes, is not a re-arming outside evacuation; a UGA's row marked so is.
TEST_F(ImageCMSI, UnNemroNeReArmePasCeQuIlMontre) {
  TCMSI* cmsi = AjouterCMSI(1);
  TAdresse* fonction = AjouterFonction(Rack(cmsi, 1));
  FixerFacette(fonction, 0);
  ASSERT_TRUE(EcrireChampsFonction(BaseConfig, fonction->Identifiant,
                                   TAffectations().Entier("Synthese", 1).Entier("ComUGA", 1)));
  TKOVA* module = AjouterModule(cmsi, 1);
  FixerModeVoie(Voie(module, 1), 1);
  ASSERT_TRUE(EcrireChampsVoie(BaseConfig, Voie(module, 1)->Identifiant,
                               TAffectations().Entier("Temporisation", 5)));
  FixerModeVoie(Voie(module, 2), 3);
  AjouterUGA(AjouterRack(cmsi));
  AjouterNemro(cmsi);
  Reconstruire();
  cmsi = CMSI(1);
  fonction = Item(Rack(cmsi, 1), 1);
  module = Module(cmsi, 1, 1);
  for (int voie : {1, 2}) Voie(module, voie)->Lier(fonction);
  // The function's flags, the DAS's delay byte, the relay's.
  const auto octets = [&] {
    EXPECT_TRUE(Compiler(cmsi).ImageUtilisable());
    return std::array<int, 3>{LireOctet(Entree(3) + 8), LireOctet(Entree(4) + 3),
                              LireOctet(Entree(4) + 11)};
  };
  const std::array<int, 3> seule{0x05, 0x05, 0x00};
  ASSERT_EQ(octets(), seule);

  TNEMRO* nemro = Nemro(cmsi, 1);
  nemro->Lier(fonction);
  for (const int mode : {mnNormale, mnVoisine, mnLocale}) {
    static_cast<TAdresse*>(nemro)->FixerProprietes(fonction, mode);
    EXPECT_EQ(octets(), seule) << mode;
  }

  TAdresse* uga = Item(Rack(cmsi, 2), 1);
  uga->Lier(fonction, false);
  uga->FixerProprietes(fonction, lsRearmHorsEvac);
  EXPECT_EQ(octets(), (std::array<int, 3>{0x25, 0x85, 0x80}));
}

// A new panel's access codes are in its row: a rebuild (opening the saved file) keeps them.
TEST_F(ImageCMSI, LesCodesDUneCentraleNeuveSurviventALaReouverture) {
  AjouterCMSI(1);
  Reconstruire();
  EXPECT_EQ(CMSI(1)->CodeNiveau2, "DACB");
  EXPECT_EQ(CMSI(1)->CodeNiveau3, "BDAC");
  const TResultatCompil resultat = Compiler(CMSI(1));
  EXPECT_TRUE(resultat.SansMessage());
  EXPECT_EQ(Extrait(164, 8), Joindre({Champ("DACB", 4), Champ("BDAC", 4)}));
}

// A panel whose cmsi row is missing gets it back with a new panel's options and access codes: in
// the row, in the panel, and in the image.
TEST_F(ImageCMSI, UneLigneCMSIRecreeePorteLesCodesDUneCentraleNeuve) {
  const TCMSI* cmsi = AjouterCMSI(1);
  Sql("DELETE FROM cmsi WHERE IdCMSI = " + std::to_string(cmsi->Identifiant) + ";");
  Reconstruire();
  const std::vector<QString> textes = Utilisateur().PrendreTextes();
  ASSERT_EQ(textes.size(), 1u);
  EXPECT_TRUE(textes[0].contains(QStringLiteral(u"Les options du CMSI n°1 manquaient")));
  cmsi = CMSI(1);
  const TInfoCMSI ligne = LireInfoCMSI(BaseConfig, cmsi->Identifiant);
  EXPECT_EQ(ligne.CodNiv2, "DACB");
  EXPECT_EQ(ligne.CodNiv3, "BDAC");
  EXPECT_EQ(ligne.OptionLogo, 0);
  EXPECT_EQ(cmsi->CodeNiveau2, "DACB");
  EXPECT_EQ(cmsi->CodeNiveau3, "BDAC");
  EXPECT_EQ(cmsi->OctetOptions, 0);
  const TResultatCompil resultat = Compiler(CMSI(1));
  EXPECT_TRUE(resultat.SansMessage());
  EXPECT_EQ(Extrait(164, 8), Joindre({Champ("DACB", 4), Champ("BDAC", 4)}));
}

// Codes that are not four letters A to D (a file from an older version keeps them empty) are
// sent as they stand, and reported by the compile, naming the panel.
TEST_F(ImageCMSI, DesCodesDAccesInvalidesSontSignales) {
  struct TCas {
    const char* Niveau2;
    const char* Niveau3;
    std::vector<int> Signales;  // levels reported
  };
  const TCas cas[] = {
      {"", "", {2, 3}},       {"AB", "BDAC", {2}},   {"DACB", "ABCE", {3}},
      {"abcd", "DDCC", {2}},  {"DA1B", "", {2, 3}},  {"CCAB", "ABDD", {}},
  };
  AjouterCMSI(1);
  TCMSI* cmsi = AjouterCMSI(2);
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Niveau2) + "/" + c.Niveau3);
    Sql("UPDATE cmsi SET CodNiv2 = '" + std::string(c.Niveau2) + "', CodNiv3 = '" + c.Niveau3 +
        "' WHERE IdCMSI = " + std::to_string(cmsi->Identifiant) + ";");
    Reconstruire();
    cmsi = CMSI(2);
    const TResultatCompil resultat = Compiler(cmsi);
    TMessagesCompil attendus;
    for (const int niveau : c.Signales)
      attendus.push_back("CMSI 2 : code d'accès de niveau " + std::to_string(niveau) +
                         " invalide (4 lettres de A à D), envoyé tel quel");
    EXPECT_EQ(resultat.Messages, attendus);
    EXPECT_TRUE(resultat.ImageUtilisable());
    EXPECT_EQ(Extrait(164, 8), Joindre({Champ(c.Niveau2, 4), Champ(c.Niveau3, 4)}));
  }
}

}  // namespace
