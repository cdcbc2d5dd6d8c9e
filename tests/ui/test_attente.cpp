// The please-wait window and the boxes of the work it announces: no box lies under it, and it
// comes back only when the work goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "resources/TexteMulti.h"
#include "tests/commun/Installation.h"
#include "tests/ui/OutilsFenetre.h"
#include "ui/CreationBase.h"
#include "ui/TForm2.h"

namespace {

// The please-wait windows on screen.
int AttentesVisibles() {
  int visibles = 0;
  for (const QWidget* fenetre : QApplication::topLevelWidgets())
    visibles += qobject_cast<const TForm2*>(fenetre) != nullptr && fenetre->isVisible();
  return visibles;
}

// A file opened from the start menu whose CRC is right but which holds a zone 600: the report of
// the ignored row is the open's last box, shown once the please-wait window is gone, and it does
// not bring it back.
TEST_F(TestFenetre, LaBoiteDUneOuvertureNeSeCacheSousAucuneAttente) {
  TForm1& fenetre = Fenetre();
  TECS* ecs = Installation::AjouterECS(1);
  ASSERT_TRUE(ExecuterSql(BaseConfig, "INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, "
                                      "Libelle, MODBUS) VALUES (9000, " +
                                          std::to_string(ecs->Identifiant) + ", 600, 9, '', 0);"));
  ASSERT_TRUE(SauverFichierProjet(BaseConfig, VersAnsi(Chemin("zone600.brn"))));
  fenetre.show();

  ASSERT_TRUE(fenetre.OuvrirAuDemarrage(Chemin("zone600.brn"), true, false));

  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_TRUE(boites[0].Texte.contains(QStringLiteral("Zone 600"))) << boites[0].Texte.toStdString();
  EXPECT_TRUE(boites[0].Fenetres.contains(QStringLiteral("TForm1")));
  EXPECT_FALSE(boites[0].Fenetres.contains(QStringLiteral("TForm2")));
  EXPECT_EQ(AttentesVisibles(), 0);
  EXPECT_EQ(&Interaction(), &Utilisateur());
}

// A box in the middle of the work takes the window down; the next step of the work brings it
// back, painted with its text; once it is gone the program's interaction is the one it found.
TEST_F(TestFenetre, LAttenteRevientQuandLeTravailReprend) {
  TForm1& fenetre = Fenetre();
  {
    const auto attente = TForm2::Montrer(71);
    EXPECT_TRUE(attente->isVisible());
    EXPECT_EQ(attente->Label1->text(), TexteMulti(71));
    // Nothing took it down: the next step leaves it as it is.
    fenetre.AfficherEtape(TexteMulti(28) + QStringLiteral("1"));
    EXPECT_TRUE(attente->isVisible());

    for (TBoutons boutons : {TBoutons::Ok, TBoutons::OuiNon}) {
      if (boutons != TBoutons::Ok) Utilisateur().Reponses.push_back(TReponse::Oui);
      Interaction().Boite(QStringLiteral("message"), boutons, TIcone::Avertissement, QString());
      const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
      ASSERT_EQ(boites.size(), 1u);
      EXPECT_FALSE(boites[0].Fenetres.contains(QStringLiteral("TForm2")));
      EXPECT_FALSE(attente->isVisible());
      fenetre.AfficherEtape(TexteMulti(30));
      EXPECT_TRUE(attente->isVisible());
      EXPECT_EQ(fenetre.TexteStatut->text(), TexteMulti(30));
    }
    attente->close();
  }
  EXPECT_EQ(&Interaction(), &Utilisateur());
  fenetre.AfficherEtape(QString());
  EXPECT_EQ(AttentesVisibles(), 0);
}

// The first start's database is made behind the please-wait window: shown at once, its text
// following the creation while it runs (the window painted all along), gone once it has ended;
// a creation that fails takes it down too, its error passed on.
TEST_F(TestDossier, LaCreationDeLaBaseMontreSonAvancement) {
  const QString moitie = QStringLiteral(u"Création de la base : 50 %");
  TAvancement avancement;
  avancement.Total = 4;
  std::vector<QString> montres;
  std::atomic<bool> vu = false;
  QTimer releve;
  QObject::connect(&releve, &QTimer::timeout, [&] {
    for (const QWidget* fenetre : QApplication::topLevelWidgets())
      if (const auto* attente = qobject_cast<const TForm2*>(fenetre);
          attente != nullptr && attente->isVisible()) {
        const QString texte = attente->Label1->text();
        if (montres.empty() || montres.back() != texte) montres.push_back(texte);
        if (texte == moitie) vu = true;
      }
  });
  releve.start(5);
  // Half made, the creation waits (boundedly) for the screen to show it.
  const auto creation = [&] {
    avancement.Fait = 2;
    for (int i = 0; i < 2000 && !vu; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    avancement.Fait = 4;
  };

  CreerBaseDerriereUneAttente(creation, avancement);

  EXPECT_TRUE(vu);
  ASSERT_FALSE(montres.empty());
  EXPECT_EQ(montres.front(), QStringLiteral(u"Création de la base : 0 %"));
  EXPECT_EQ(AttentesVisibles(), 0);

  avancement.Fait = 0;
  EXPECT_THROW(CreerBaseDerriereUneAttente([] { throw std::runtime_error("disque plein"); },
                                           avancement),
               std::runtime_error);
  EXPECT_EQ(AttentesVisibles(), 0);
}

}  // namespace
