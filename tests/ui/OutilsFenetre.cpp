#include "tests/ui/OutilsFenetre.h"

#include <fstream>
#include <iterator>

#include "database/FichierProjet.h"
#include "model/TAdresse.h"
#include "platform/Fichiers.h"
#include "resources/ImagesListe.h"

void TestFenetre::SetUp() {
  TestAvecBase::SetUp();
  FireBEmbed* base = Session.get();
  ASSERT_TRUE(SauverFichierProjet(base, AnsiDepuisChemin(Dossier() / "000.sql")));
  ASSERT_TRUE(InitialiserInfoBase(base, "Moi", "Plan", 0));
  ASSERT_TRUE(SauverFichierProjet(base, AnsiDepuisChemin(Dossier() / "plan 2.brn")));
  for (const char* copie : {"PLAN.BRN", "plan.Brn"})
    std::filesystem::copy_file(Dossier() / "plan 2.brn", Dossier() / copie);
  // One statement damaged: the CRC line no longer matches.
  std::ifstream source(Dossier() / "plan 2.brn", std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  const auto position = octets.find("Plan");
  ASSERT_NE(position, std::string::npos);
  octets[position] = 'X';
  std::ofstream(Dossier() / "casse.brn", std::ios::binary) << octets;
  ASSERT_TRUE(ChargerFichierProjet(base, AnsiDepuisChemin(Dossier() / "000.sql"), false, "1.04"));
  ASSERT_NE(ConfigurationChargee(), "Plan");
}

void TestFenetre::TearDown() {
  Fenetre_.reset();
  Form1 = nullptr;
  TestAvecBase::TearDown();
}

QString TestFenetre::Chemin(const std::string& nom) const {
  return QString::fromStdString((Dossier() / nom).string());
}

std::string TestFenetre::ConfigurationChargee() const {
  return LireInfoBase(Session.get()).NomConfig;
}

TForm1& TestFenetre::Fenetre() {
  if (!Fenetre_) {
    Fenetre_ = std::make_unique<TForm1>();
    Form1 = Fenetre_.get();
  }
  return *Fenetre_;
}

void TestFenetre::DetruireFenetre() { Fenetre_.reset(); }

void TestFenetre::Montrer(bool arbreOuvert) {
  Fenetre().resize(1100, 800);
  Fenetre().show();
  if (arbreOuvert) Fenetre().TreeMateriel->expandAll();
}

void TestFenetreChoix::Choisir(TAdresse* objet) {
  CliquerNoeud(objet->Noeud);
  ASSERT_EQ(Fenetre().ObjetCourant, objet->Type == tnVoie ? objet->Parent : objet);
}

void TestFenetreMontree::SetUp() {
  TestFenetre::SetUp();
  Montrer();
}

int IndexImageListe(const QIcon& icone) {
  const QImage image = icone.pixmap(16).toImage();
  for (int index = 1; index < NombreImagesListe; ++index)
    if (IconeListe(index).pixmap(16).toImage() == image) return index;
  return 0;
}
