// The current project file: recorded in the settings by every successful open and save as, and
// written again by the save command, also when the user chooses to save changes before the
// configuration is left.
#include <QApplication>
#include <QFileInfo>

#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "platform/Reglages.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"

namespace {
// The window is disabled, with the hourglass and text 27, for the length of a save.
class TSauvegardeEnCours {
 public:
  explicit TSauvegardeEnCours(TForm1* fenetre) : Fenetre(fenetre) {
    Fenetre->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Fenetre->TexteStatut->setText(TexteMulti(TexteEnregistrementEnCours));
  }
  ~TSauvegardeEnCours() {
    QApplication::restoreOverrideCursor();
    Fenetre->setEnabled(true);
    Fenetre->TexteStatut->clear();
  }
  TSauvegardeEnCours(const TSauvegardeEnCours&) = delete;
  TSauvegardeEnCours& operator=(const TSauvegardeEnCours&) = delete;

 private:
  TForm1* Fenetre;
};
}  // namespace

void TForm1::MemoriserDernierFichier(const std::string& chemin) {
  const TInfoBase info = LireInfoBase(BaseConfig);
  const QString fichier = DepuisAnsi(chemin);
  if (const std::optional<QString> echec =
          EcrireReglages({{QStringLiteral("LastNameConf"), DepuisAnsi(info.NomConfig)},
                          {QStringLiteral("LastVersConf"), DepuisAnsi(info.VersionConfig)},
                          {QStringLiteral("LastNameFile"), QFileInfo(fichier).fileName()},
                          {QStringLiteral("LastFile"), fichier}}))
    AfficherMessage(*echec, TIcone::Erreur);
}

bool TForm1::Enregistrer1Click() {
  const TSauvegardeEnCours sauvegarde(this);
  return !FichierCourant.empty() && SauverFichierProjet(BaseConfig, FichierCourant);
}

bool TForm1::Enregistrersous1Click() {
  std::optional<QString> nom = ChoisirFichierAEnregistrer(FiltreFichierProjet());
  if (!nom) return false;
  if (!nom->endsWith(QStringLiteral(".brn"), Qt::CaseInsensitive))
    nom->append(QStringLiteral(".brn"));
  // The chooser does not ask: the question covers the name actually written.
  if (QFileInfo::exists(*nom) &&
      PoserQuestion(QStringLiteral(u"Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?")
                        .arg(*nom),
                    TBoutons::OuiNon, TIcone::Avertissement) != TReponse::Oui)
    return false;
  const TSauvegardeEnCours sauvegarde(this);
  const std::string fichier = VersAnsi(*nom);
  // Only a written file becomes the current one.
  if (!SauverFichierProjet(BaseConfig, fichier)) return false;
  FichierCourant = fichier;
  Enregistrer1->setEnabled(true);
  MemoriserDernierFichier(fichier);
  AfficherFichier(fichier);
  return true;
}

bool TForm1::ProposerEnregistrement() {
  // A session no longer connected can save nothing: the question would only lead to a failed
  // save and stop the command.
  if (!ConfigChargee || BaseConfig->ConfigSauvee || !BaseConfig->Connecte) return true;
  switch (PoserQuestion(TexteMulti(TexteEnregistrerModifications), TBoutons::OuiNonAnnuler)) {
    case TReponse::Oui:
      // A save that did not write the file stops the command, so nothing is lost.
      return Enregistrer1->isEnabled() ? Enregistrer1Click() : Enregistrersous1Click();
    case TReponse::Non:
      return true;
    default:
      return false;
  }
}

void TForm1::AfficherFichier(const std::string& fichier) {
  setWindowTitle(fichier.empty() ? TitreApplication()
                                 : TitreApplication() + QStringLiteral(" : ") + DepuisAnsi(fichier));
}
