// An exception escaping an event handler is shown in a message box and the program goes on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <stdexcept>

#include "tests/commun/InteractionScriptee.h"

namespace {

// Takes User events and throws on the first two, a standard exception and then an int, so both
// kinds reach the handler; from the third on it accepts the event.
class TPiege : public QObject {
 public:
  int Recus = 0;
  bool event(QEvent* evenement) override {
    if (evenement->type() != QEvent::User) return QObject::event(evenement);
    ++Recus;
    // Split before the last e so that the hex escape does not take it in; the box must turn these
    // Latin-1 bytes into accented letters.
    if (Recus == 1) throw std::runtime_error("Adresse Modbus d\xE9j\xE0 utilis\xE9" "e");
    if (Recus == 2) throw 42;
    return true;
  }
};

TEST(ExceptionDansUnEvenement, MontreeDansUneBoitePuisLeProgrammeContinue) {
  TPiege piege;
  QEvent evenement(QEvent::User);
  // The handler that threw gives no result, so sendEvent reports false rather than letting the
  // exception out.
  EXPECT_FALSE(QCoreApplication::sendEvent(&piege, &evenement));
  QCoreApplication::postEvent(&piege, new QEvent(QEvent::User));
  // The same kind of event through the queue throws the int; it is seen only through the box it
  // leaves.
  QCoreApplication::sendPostedEvents(&piege);
  // The object still accepts events after both exceptions.
  EXPECT_TRUE(QCoreApplication::sendEvent(&piege, &evenement));
  EXPECT_EQ(piege.Recus, 3);
  const std::vector<TBoiteVue> boites = Utilisateur().Prendre();
  ASSERT_EQ(boites.size(), 2u);
  EXPECT_EQ(boites[0].Texte, QString::fromUtf16(u"Adresse Modbus d\u00E9j\u00E0 utilis\u00E9e"));
  EXPECT_EQ(boites[0].Titre, QStringLiteral("Brenlow-PC"));
  EXPECT_EQ(boites[0].Icone, TIcone::Erreur);
  // An int carries no message, so only some text is required.
  EXPECT_FALSE(boites[1].Texte.isEmpty());
}

TEST(ExceptionDansUnEvenement, DepuisUnSlotDeMinuterie) {
  int suite = 0;
  QTimer::singleShot(0, [] { throw std::runtime_error("panne"); });
  QTimer::singleShot(0, [&suite] { ++suite; });
  // Both zero-delay timers are due at once; the second still runs after the first throws.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(suite, 1);
  EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{QStringLiteral("panne")});
}

// Qt's standard dialogs speak the program's French: the buttons of a question and the chooser
// that saves a project file.
TEST(DialoguesStandard, ParlentFrancais) {
  QMessageBox question(QMessageBox::Question, QString(), QString(),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
  EXPECT_EQ(question.button(QMessageBox::No)->text(), QStringLiteral("&Non"));
  EXPECT_EQ(question.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));

  QFileDialog choix;
  // Qt's own widget dialog, whose labels labelText reports.
  choix.setOption(QFileDialog::DontUseNativeDialog);
  choix.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(choix.windowTitle(), QStringLiteral("Enregistrer sous"));
  EXPECT_EQ(choix.labelText(QFileDialog::LookIn), QStringLiteral("Voir dans :"));
  EXPECT_EQ(choix.labelText(QFileDialog::Reject), QStringLiteral("Annuler"));
}

}  // namespace
