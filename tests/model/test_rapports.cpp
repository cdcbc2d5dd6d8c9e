// The text report and the XML export of a CMSI, written to real files from an installation built
// through the model and compared byte for byte with reference files.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <filesystem>
#include <regex>
#include <set>

#include "database/Affectations.h"
#include "database/EcrituresAdresse.h"
#include "database/EcrituresEntites.h"
#include "database/FireBEmbed.h"
#include "database/InsertionsNoeuds.h"
#include "database/LecturesEnregistrements.h"
#include "model/LiensScenario.h"
#include "model/Rapports.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "tests/model/AvecInstallation.h"
#include "ui/TForm1.h"

using namespace Installation;

namespace {

std::filesystem::path Reference(const char* nom) {
  return std::filesystem::path(BRENLOW_SOURCE_DIR) / "tests/model/donnees" / nom;
}

class Rapports : public AvecInstallation {
 protected:
  static void Nommer(const TAdresse* objet, const std::string& libelle) {
    ASSERT_TRUE(EcrireLibelleAdresse(BaseConfig, objet->Identifiant, libelle));
  }
  // The channel as its dialog saves it: its kind in memory, its mode and other fields, its label.
  static void Regler(TVoieTrans* voie, TGenreVoie genre, int mode, const TAffectations& champs,
                     const std::string& libelle) {
    voie->FixerGenre(genre);
    FixerModeVoie(voie, mode);
    if (!champs.Liste().empty()) {
      ASSERT_TRUE(EcrireChampsVoie(BaseConfig, voie->Identifiant, champs));
    }
    Nommer(voie, libelle);
  }
  // Field-module rows 1..n under the channel, each with the next address of the panel's pool.
  static void AjouterSousAdresses(TCMSI* cmsi, TAdresse* voie, int nombre) {
    for (int numero = 1; numero <= nombre; ++numero) {
      const int modbus = cmsi->ModbusSousAdresses.PremierLibre();
      ASSERT_GT(InsererRuna(BaseConfig, numero, voie->Identifiant,
                            "Détecteur " + std::to_string(numero), modbus),
                0);
      cmsi->ModbusSousAdresses.InsererTrie(modbus);
    }
  }

  // ECS 2 with two zones; CMSI 1 with a module on bus 1 (an output driven by a function, a HOLV
  // input whose stored count is below its rows, an unused channel, an output driven by the UGA, a
  // system output) and rack 2 holding a function, a UGA in slots 5-8 and a function in slot 9;
  // CMSI 2 with the function that the first function of CMSI 1 reports to.
  void ConstruireInstallation() {
    TECS* ecs = AjouterECS(2);
    TZone* hall = AjouterZone(ecs);
    Nommer(ecs, "Détection");
    Nommer(hall, "Hall é € & accueil");
    Nommer(AjouterZone(ecs), "Parking");
    ASSERT_TRUE(EcrireTempoZone(BaseConfig, hall->Identifiant, 1, 1));

    Cmsi = AjouterCMSI(1);
    Nommer(Cmsi, "Bâtiment A");
    TCMSI* autre = AjouterCMSI(2);
    TRack* rack = AjouterRack(Cmsi);
    Report = FonctionDeType(rack, 1, 6);
    Uga = AjouterUGA(rack, 5);
    Fonction = AjouterFonction(rack, 9);
    TAdresse* distante = FonctionDeType(AjouterRack(autre), 1, 6);
    Nommer(Report, "Report <vers> B");
    Nommer(Uga, "UGA étage");
    Nommer(Fonction, "Désenfumage € & hall");
    ASSERT_TRUE(EcrireChampsFonction(
        BaseConfig, Fonction->Identifiant,
        TAffectations().Entier("Duree", 3).Entier("Temporisation", 2).Entier("NumInterdiction",
                                                                                 4)));
    ASSERT_TRUE(EcrireChampsFonction(BaseConfig, Uga->Identifiant,
                                     TAffectations()
                                         .Entier("NumInterdiction", 3)
                                         .Entier("Synthese", 1)
                                         .Entier("Duree", 6)
                                         .Entier("Temporisation", 30)));

    TKOVA* module = AjouterModule(Cmsi, 1);
    Regler(Voie(module, 1), gvSortie, 1,
           TAffectations().Texte("ModeSortie", "emission").Entier("Duree", 3), "Volet hall");
    Regler(Voie(module, 2), gvEntree, 5,
           TAffectations()
               .Texte("TypeAdr", "holv212")
               .Entier("NbRuna", 2)
               .Entier("Filtrage", 3)
               .Entier("EntreeNO", 1),
           "Clapets");
    AjouterSousAdresses(Cmsi, Voie(module, 2), 4);
    Regler(Voie(module, 4), gvSortie, 4, TAffectations().Texte("ModeSortie", "rupture"),
           "Contact UGA");
    Regler(Voie(module, 5), gvSortieSysteme, 29, TAffectations().Entier("Temporisation", 1),
           "Anomalie PA");

    hall->Lier(Uga);
    hall->Lier(Fonction);
    Fonction->Lier(Uga, false);
    Fonction->Lier(Voie(module, 1), false);
    Voie(module, 2)->Lier(Fonction);
    Uga->Lier(Voie(module, 4), false);
    Report->Lier(distante, false);
    // The links that the reports leave out are there.
    ASSERT_TRUE(Contient(Report->Sorties, distante));
    ASSERT_TRUE(Contient(Fonction->Entrees, Voie(module, 2)));
  }

  std::filesystem::path Fichier(const char* nom) const { return Dossier() / nom; }
  static std::string Ansi(const std::filesystem::path& chemin) { return AnsiDepuisChemin(chemin); }

  TCMSI* Cmsi = nullptr;
  TFonction* Report = nullptr;
  TUGA* Uga = nullptr;
  TFonction* Fonction = nullptr;
};

// Every file and folder under the folder.
std::set<std::filesystem::path> Contenu(const std::filesystem::path& dossier) {
  std::set<std::filesystem::path> chemins;
  for (const auto& entree : std::filesystem::recursive_directory_iterator(dossier))
    chemins.insert(entree.path());
  return chemins;
}

// Every label of the document, in order.
std::vector<QString> LabelsXml(const std::filesystem::path& chemin, QString& erreur) {
  QFile fichier(QString::fromStdU16String(chemin.u16string()));
  std::vector<QString> labels;
  if (!fichier.open(QIODevice::ReadOnly)) {
    erreur = "illisible";
    return labels;
  }
  QXmlStreamReader xml(&fichier);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Label")
      labels.push_back(xml.readElementText());
  }
  if (xml.hasError()) erreur = xml.errorString();
  return labels;
}

}  // namespace

TEST_F(Rapports, RapportTexteConformeALaReference) {
  ConstruireInstallation();
  const auto chemin = Fichier("cmsi.txt");
  ASSERT_TRUE(Cmsi->RapportTexte(Ansi(chemin)));
  EXPECT_EQ(LireFichier(chemin), LireFichier(Reference("rapport.txt")));
}

// The document matches its reference, reads back as XML whatever its labels hold, and gives the
// model's labels back.
TEST_F(Rapports, ExportXmlConformeALaReferenceEtBienForme) {
  ConstruireInstallation();
  const auto chemin = Fichier("cmsi.xml");
  ASSERT_TRUE(Cmsi->RapportXml(Ansi(chemin)));
  EXPECT_EQ(LireFichier(chemin), LireFichier(Reference("rapport.xml")));

  QString erreur;
  const std::vector<QString> labels = LabelsXml(chemin, erreur);
  EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
  // Zones, channels in use with their field modules, then the rack items, as the model holds them.
  std::vector<QString> attendus;
  for (TAdresse* zone : Form1->TabECS[1]->EnfantsDistincts())
    attendus.push_back(DepuisAnsi(zone->LireNomBase()));
  for (TAdresse* voie : Cmsi->Enfants[0]->Enfants[0]->Enfants) {
    if (static_cast<TVoieTrans*>(voie)->Genre == gvNonUtilisee) continue;
    attendus.push_back(DepuisAnsi(voie->LireNomBase()));
    for (const TEnfantAdresse& runa : SousAdressesVoie(voie))
      attendus.push_back(DepuisAnsi(runa.Libelle));
  }
  for (const TAdresse* item : std::initializer_list<const TAdresse*>{Report, Uga, Fonction})
    attendus.push_back(DepuisAnsi(item->LireNomBase()));
  EXPECT_EQ(labels, attendus);
  EXPECT_EQ(labels.front(), QStringLiteral(u"Hall \u00e9 \u20ac & accueil"));
}

// Every panel's report opens with the same ECS sections.
TEST_F(Rapports, LesECSEnTeteDuRapportDeChaqueCMSI) {
  ConstruireInstallation();
  TECS* cinq = AjouterECS(5);
  Nommer(cinq, "Sous-sol");
  for (const char* extension : {".txt", ".xml"}) {
    SCOPED_TRACE(extension);
    const bool texte = extension == std::string(".txt");
    std::string rapports[2];
    for (int n = 0; n < 2; ++n) {
      const auto chemin = Fichier(("cmsi" + std::to_string(n + 1) + extension).c_str());
      TCMSI* cmsi = Form1->TabCMSI[n];
      ASSERT_TRUE(texte ? cmsi->RapportTexte(Ansi(chemin)) : cmsi->RapportXml(Ansi(chemin)));
      rapports[n] = LireFichier(chemin).value_or("");
    }
    const std::string titreCMSI = texte ? "CONFIGURATION CMSI" : "<Titre>CONFIGURATION CMSI";
    const std::size_t fin = rapports[0].find(titreCMSI);
    ASSERT_NE(fin, std::string::npos);
    EXPECT_EQ(rapports[1].substr(0, fin), rapports[0].substr(0, fin));
    const std::size_t ecs2 = rapports[0].find("ECS  2 : Détection");
    const std::size_t ecs5 = rapports[0].find("ECS  5 : Sous-sol");
    EXPECT_LT(ecs2, ecs5);
    EXPECT_LT(ecs5, fin);
  }
}

// The four buses, then rack 0 before rack 1, and only the racks present.
TEST_F(Rapports, RackZeroEnTeteDesRacksSansECS) {
  TCMSI* cmsi = AjouterCMSI(1);
  CreerRack0(cmsi);
  struct Cas {
    const char* Extension;
    std::vector<std::string> Titres;
  };
  const Cas cas[] = {
      {".txt",
       {"CONFIGURATION CMSI", "Bus n° 1", "Bus n° 2", "Bus n° 3", "Bus n° 4", "Rack n° 0",
        "Fonction n°1\r", "Fonction n°32\r", "Rack n° 1"}},
      {".xml",
       {"<Titre>CONFIGURATION CMSI", "<Name>Bus n° 1<", "<Name>Bus n° 2<", "<Name>Bus n° 3<",
        "<Name>Bus n° 4<", "<Name>Rack n° 0<", "<Name>Fonction n° 1<", "<Name>Fonction n° 32<",
        "<Name>Rack n° 1<"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Extension);
    const auto chemin = Fichier((std::string("cmsi") + c.Extension).c_str());
    ASSERT_TRUE(c.Extension == std::string(".txt") ? cmsi->RapportTexte(Ansi(chemin))
                                                   : cmsi->RapportXml(Ansi(chemin)));
    const std::string rapport = LireFichier(chemin).value_or("");
    std::size_t place = 0;
    for (const std::string& titre : c.Titres) {
      const std::size_t trouve = rapport.find(titre, place);
      ASSERT_NE(trouve, std::string::npos) << titre;
      place = trouve + titre.size();
    }
    EXPECT_EQ(rapport.find("ECS"), std::string::npos);
    EXPECT_EQ(rapport.find("Rack n° 2"), std::string::npos);
  }
}

// The mode column of the text report (the label padded with blanks or tabs) and the mode option
// of the XML export, for every mode and two unknown ones.
TEST_F(Rapports, LibellesDesModesDeVoie) {
  struct Cas {
    int IdMode;
    const char* Libelle;
    int Tabs;
    int Blancs;
  };
  const Cas cas[] = {
      {0, "", 0, 0},
      {1, "DAS", 0, 30},
      {2, "Sirène", 0, 27},
      {3, "Relais", 0, 27},
      {4, "Contact Aux. UGA", 5, 0},
      {5, "Controle Position adressable", 0, 5},
      {6, "Controle de Postion PA", 0, 11},
      {7, "Controle de Postion PS", 0, 11},
      {8, "DM Conventionel", 0, 18},
      {9, "DM Adressable", 0, 20},
      {10, "Alarme Technique Collective", 0, 6},
      {11, "Alarme Technique Adressable", 0, 5},
      {12, "Entrée non Surveillée Collective", 0, 0},
      {13, "Entrée non Survéillée Adressable", 0, 0},
      {14, "Actif sur Rearmement", 0, 12},
      {15, "Actif sur Defaut Systeme", 0, 8},
      {16, "Actif sur Alarme", 0, 16},
      {17, "Actif sur dérangement Général", 0, 3},
      {18, "Actif sur défaut secteur", 0, 8},
      {19, "Actif sur défaut batterie", 0, 7},
      {20, "Actif sur évacuation", 0, 12},
      {21, "Actif sur Veille Restreinte", 0, 5},
      {22, "Actif sur hors service", 0, 10},
      {23, "Commande réarment", 0, 15},
      {24, "Arret Signal Sonore", 0, 13},
      {25, "Defaut batterie", 0, 17},
      {26, "Defaut secteur", 0, 18},
      {27, "Defaut Alim (RUNA)", 0, 14},
      {28, "Surveillance Alim (DOSK)", 0, 8},
      {29, "Actif sur anomalie PA", 1, 8},
      {30, "Actif sur anomalie PS", 1, 8},
      {31, "", 0, 0},
  };
  // One channel per case, in report order.
  TCMSI* cmsi = AjouterCMSI(1);
  TKOVA* module = nullptr;
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    if (i % 5 == 0) module = AjouterModule(cmsi, 1);
    Regler(Voie(module, static_cast<int>(i % 5) + 1), gvEntree, cas[i].IdMode, TAffectations(),
           "");
  }
  const auto texte = Fichier("modes.txt");
  const auto xml = Fichier("modes.xml");
  ASSERT_TRUE(cmsi->RapportTexte(Ansi(texte)));
  ASSERT_TRUE(cmsi->RapportXml(Ansi(xml)));
  const std::string rapport = LireFichier(texte).value_or("");
  const std::string document = LireFichier(xml).value_or("");
  const std::regex ligneTexte(" \\| Mode = ([^|]*) \\| Type = ");
  const std::regex ligneXml("<Option Nom= \"Mode\">([^<]*)</Option>");
  auto modeTexte = std::sregex_iterator(rapport.begin(), rapport.end(), ligneTexte);
  auto modeXml = std::sregex_iterator(document.begin(), document.end(), ligneXml);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.IdMode);
    ASSERT_NE(modeTexte, std::sregex_iterator());
    ASSERT_NE(modeXml, std::sregex_iterator());
    EXPECT_EQ((*modeTexte++)[1].str(), c.Libelle + std::string(c.Tabs, '\t') +
                                           std::string(c.Blancs, ' '));
    EXPECT_EQ((*modeXml++)[1].str(), c.Libelle);
  }
}

// A file that cannot be written is reported; nothing is left behind and an existing report stays
// as it was.
TEST_F(Rapports, FichierImpossibleAEcrireSignaleSansRienLaisser) {
  ConstruireInstallation();
  ASSERT_EQ(EcrireFichier(Fichier("fichier"), "pas un dossier"), 0);
  const std::set<std::filesystem::path> avant = Contenu(Dossier());
  for (const char* nom : {"manquant/cmsi", "fichier/cmsi"}) {
    for (const char* extension : {".txt", ".xml"}) {
      const std::string cible = Ansi(Fichier(nom)) + extension;
      SCOPED_TRACE(cible);
      const bool ecrit = extension == std::string(".txt") ? Cmsi->RapportTexte(cible)
                                                          : Cmsi->RapportXml(cible);
      EXPECT_FALSE(ecrit);
      EXPECT_EQ(Utilisateur().PrendreTextes(),
                std::vector<QString>{DepuisAnsi("Impossible d'enregistrer le fichier " + cible +
                                                " : le dossier de « " + cible +
                                                " » n'existe pas.")});
    }
  }
  EXPECT_EQ(Contenu(Dossier()), avant);
  EXPECT_EQ(LireFichier(Fichier("fichier")), std::optional<std::string>("pas un dossier"));
}

// A database error met while the report is composed is shown, and the file keeps its contents.
TEST_F(Rapports, ErreurDeLaBaseSignaleeFichierIntact) {
  ConstruireInstallation();
  const auto chemin = Fichier("cmsi.txt");
  ASSERT_EQ(EcrireFichier(chemin, "rapport précédent"), 0);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "DROP VIEW DUMPFCT;"));
  ASSERT_TRUE(ExecuterSql(BaseConfig, "ALTER TABLE fonction DROP FDO;"));
  for (const bool texte : {true, false}) {
    SCOPED_TRACE(texte);
    EXPECT_FALSE(texte ? Cmsi->RapportTexte(Ansi(chemin)) : Cmsi->RapportXml(Ansi(chemin)));
    const std::vector<QString> textes = Utilisateur().PrendreTextes();
    ASSERT_EQ(textes.size(), 1u);
    EXPECT_TRUE(textes[0].contains(QStringLiteral("FDO"))) << textes[0].toStdString();
    EXPECT_EQ(LireFichier(chemin), std::optional<std::string>("rapport précédent"));
  }
}
