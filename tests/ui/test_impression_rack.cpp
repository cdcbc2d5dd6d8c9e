// The rack print: the print dialog answered by the user, the rack pane drawn on the printer and
// left in the main window.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <filesystem>
#include <vector>

#include "model/TRack.h"
#include "tests/commun/Installation.h"
#include "tests/model/OutilsModele.h"
#include "ui/TForm1.h"

namespace {

using namespace Installation;

class ImpressionRack : public TestModele {
 protected:
  void SetUp() override {
    TestModele::SetUp();
    Form1->show();
    Rack2 = AjouterRack(AjouterCMSI(1));
    Remplir(Rack2, "FF..UUUUF");
    // A function of the rack is the current object: its lists are shown under the rack.
    Choisir(Item(Rack2, 2));
    ASSERT_EQ(Form1->RackAffiche, Rack2);
    Place = Form1->ScrollBox2->geometry();
  }

  static void Choisir(TAdresse* objet) {
    SelectionnerNoeudArbre(objet->Noeud);
    Form1->SelectionnerNoeud(objet->Noeud);
  }

  // The next print dialog is answered with a PDF file at that path.
  static void ImprimerVers(const QString& chemin) {
    Utilisateur().Impressions.push_back([chemin](QPrinter& imprimante) {
      imprimante.setOutputFormat(QPrinter::PdfFormat);
      imprimante.setOutputFileName(chemin);
      return true;
    });
  }

  // The pane, its print button and its place are the main window's as before.
  void VerifierVoletEnPlace() const {
    EXPECT_EQ(Form1->ScrollBox2->window(), Form1);
    EXPECT_EQ(Form1->ScrollBox2->geometry(), Place);
    EXPECT_EQ(Form1->BtnRackImprim->parentWidget(), Form1->ScrollBox2->widget());
    EXPECT_FALSE(Form1->BtnRackImprim->isHidden());
    EXPECT_TRUE(Form1->ScrollBox2->isVisible());
  }

  QString Chemin(const char* nom) const { return QString::fromStdString((Dossier() / nom).string()); }

  TRack* Rack2 = nullptr;
  QRect Place;
};

TEST_F(ImpressionRack, ImprimeLeRackDansUnPdfEtLaisseLeVoletDansLaFenetre) {
  // A blank page on the same printer, to tell a drawn page from an empty one.
  const QString blanc = Chemin("blanc.pdf");
  {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(blanc);
    QPainter peintre(&imprimante);
  }
  const QString chemin = Chemin("rack.pdf");
  ImprimerVers(chemin);

  Form1->BtnRackImprim->click();

  EXPECT_EQ(Utilisateur().ImpressionsDemandees, 1);
  QFile pdf(chemin);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_GT(pdf.size(), QFileInfo(blanc).size() + 10000) << "the page holds no drawing";
  VerifierVoletEnPlace();
  // The rack itself is what was printed: it is now the current object.
  EXPECT_EQ(Form1->ObjetCourant, Rack2);
  EXPECT_EQ(Form1->RackAffiche, Rack2);
}

TEST_F(ImpressionRack, DialogueAnnuleNeChangeRien) {
  Utilisateur().Impressions.push_back([](QPrinter&) { return false; });

  Form1->BtnRackImprim->click();

  EXPECT_EQ(Utilisateur().ImpressionsDemandees, 1);
  EXPECT_EQ(Form1->ObjetCourant, Item(Rack2, 2));
  EXPECT_TRUE(Form1->ListViewEntree->isVisible());
  VerifierVoletEnPlace();
}

// A printer that cannot start (here a file in a folder that does not exist) is reported, and the
// pane stays as it was.
TEST_F(ImpressionRack, ImprimanteRefuseeEstSignalee) {
  ImprimerVers(Chemin("absent/rack.pdf"));

  Form1->BtnRackImprim->click();

  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites.front().Icone, TIcone::Erreur);
  EXPECT_FALSE(std::filesystem::exists(Dossier() / "absent"));
  VerifierVoletEnPlace();
}

}  // namespace
