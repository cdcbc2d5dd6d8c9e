/*
 * Qt's modal boxes, file choosers, dialogs, print dialog and drags, parented to the active window,
 * behind a replaceable singleton. Courante holds the implementation, created on first use.
 * Interaction hands it out and InstallerInteraction swaps it, so AfficherMessage and PoserQuestion
 * reach whichever one is installed, with the application title as caption. Every method of
 * TInteractionQt except Glisser checks ArretDemande first; once the program is asked to end, it
 * answers as if cancelled and shows nothing.
 */
#include "platform/Interaction.h"

#include <QApplication>
#include <QDialog>
#include <QDrag>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

#include "platform/Ansi.h"
#include "platform/Application.h"

namespace {

class TInteractionQt final : public TInteraction {
 public:
  // Once the program is asked to end, nothing is shown: every interaction is cancelled.
  TReponse Boite(const QString& texte, TBoutons boutons, TIcone icone,
                 const QString& titre) override {
    // An Ok-only box reports Ok and every other box reports Annuler, so no caller goes ahead with
    // an action it would have asked about.
    if (ArretDemande()) return boutons == TBoutons::Ok ? TReponse::Ok : TReponse::Annuler;
    QMessageBox boite(IconeQt(icone), titre, texte, BoutonsQt(boutons),
                      QApplication::activeWindow());
    switch (boite.exec()) {
      case QMessageBox::Yes: return TReponse::Oui;
      case QMessageBox::No: return TReponse::Non;
      case QMessageBox::Cancel: return TReponse::Annuler;
      default: return boutons == TBoutons::Ok ? TReponse::Ok : TReponse::Annuler;
    }
  }

  std::optional<QString> FichierAOuvrir(const QString& titre, const QString& filtre,
                                        const QString& dossier) override {
    if (ArretDemande()) return std::nullopt;
    const QString nom =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), titre, dossier, filtre);
    // Qt returns an empty name when the chooser is cancelled.
    if (nom.isEmpty()) return std::nullopt;
    return nom;
  }

  std::optional<QString> FichierAEnregistrer(const QString& titre, const QString& filtre,
                                             const QString& dossier, int* type) override {
    if (ArretDemande()) return std::nullopt;
    // The program asks its own overwrite question on the final name.
    QString choisi;
    const QString nom = QFileDialog::getSaveFileName(QApplication::activeWindow(), titre, dossier,
                                                     filtre, &choisi,
                                                     QFileDialog::DontConfirmOverwrite);
    if (nom.isEmpty()) return std::nullopt;
    // The chosen filter's position among the ";;"-separated parts: choosing "b (*.b)" in "a
    // (*.a);;b (*.b)" gives 1, and a filter not found (-1) gives 0.
    if (type) *type = std::max<qsizetype>(0, filtre.split(QStringLiteral(";;")).indexOf(choisi));
    return nom;
  }

  int Montrer(QDialog& dialogue) override {
    // The dialog is not shown at all; its caller sees a rejection.
    return ArretDemande() ? static_cast<int>(QDialog::Rejected) : dialogue.exec();
  }

  bool ChoisirImprimante(QPrinter& imprimante) override {
    if (ArretDemande()) return false;
    QPrintDialog dialogue(&imprimante, QApplication::activeWindow());
    return dialogue.exec() == QDialog::Accepted;
  }

  // Blocks in its own event loop until the drag is dropped or abandoned.
  void Glisser(QDrag& glisse) override { glisse.exec(Qt::MoveAction); }

 private:
  static QMessageBox::Icon IconeQt(TIcone icone) {
    switch (icone) {
      case TIcone::Information: return QMessageBox::Information;
      case TIcone::Avertissement: return QMessageBox::Warning;
      case TIcone::Erreur: return QMessageBox::Critical;
      case TIcone::Question: return QMessageBox::Question;
      case TIcone::Aucune: break;
    }
    // Aucune and any value outside the enumeration fall through to no icon.
    return QMessageBox::NoIcon;
  }
  static QMessageBox::StandardButtons BoutonsQt(TBoutons boutons) {
    switch (boutons) {
      case TBoutons::OuiNon: return QMessageBox::Yes | QMessageBox::No;
      case TBoutons::OuiNonAnnuler: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      case TBoutons::OkAnnuler: return QMessageBox::Ok | QMessageBox::Cancel;
      case TBoutons::Ok: break;
    }
    // TBoutons::Ok is the single Ok button.
    return QMessageBox::Ok;
  }
};

std::unique_ptr<TInteraction>& Courante() {
  // A function-local static, so the Qt implementation exists from the first call, whatever the
  // order of initialisation.
  static std::unique_ptr<TInteraction> courante = std::make_unique<TInteractionQt>();
  return courante;
}

}  // namespace

QString TitreApplication() { return QStringLiteral("Brenlow-PC"); }

TInteraction& Interaction() { return *Courante(); }

std::unique_ptr<TInteraction> InstallerInteraction(std::unique_ptr<TInteraction> nouvelle) {
  // After the swap, nouvelle holds the replaced implementation, and ownership of it passes to the
  // caller.
  Courante().swap(nouvelle);
  return nouvelle;
}

void AfficherMessage(const QString& texte, TIcone icone) {
  Interaction().Boite(texte, TBoutons::Ok, icone, TitreApplication());
}

void AfficherMessage(const std::string& texte, TIcone icone) {
  // Windows-1252 bytes become the widget text through DepuisAnsi before the box is shown.
  AfficherMessage(DepuisAnsi(texte), icone);
}

TReponse PoserQuestion(const QString& texte, TBoutons boutons, TIcone icone) {
  return Interaction().Boite(texte, boutons, icone, TitreApplication());
}

TReponse PoserQuestion(const std::string& texte, TBoutons boutons, TIcone icone) {
  return PoserQuestion(DepuisAnsi(texte), boutons, icone);
}
