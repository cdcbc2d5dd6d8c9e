// The file menu: new configuration, open, the configuration's properties, close and the
// information box (the save commands are with the current file).
#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"
#include "ui/TNewConf.h"
#include "ui/VersionProgramme.h"

void TForm1::Nouveau1Click() {
  if (!ProposerEnregistrement()) return;
  const TIssueOuverture ouverture = OuvrirFichierProjet(
      BaseConfig, AnsiDepuisChemin(FichierProgramme("000.sql")), true, VersionBase);
  // Without its backup nothing was replaced: the window goes on with the configuration it shows.
  if (ouverture == TIssueOuverture::Arretee) return;
  if (ouverture != TIssueOuverture::Chargee) {
    // A session lost meanwhile was told in its own box: the window stays, as after any loss.
    if (!BaseConfig->Connecte) return;
    AfficherMessage(TexteMulti(TexteChargementImpossible));
    close();
    return;
  }
  // The panels of the old tree stand for rows that are gone: the dialog's checks must see the
  // configuration being made.
  ViderFenetre();
  TNewConf dialogue(this, 0);
  dialogue.BtnAnul->hide();
  Interaction().Montrer(dialogue);
  FichierCourant.clear();
  ReconstruireDepuisBase();
  Enregistrer1->setEnabled(false);
}

void TForm1::Ouvrir1Click() {
  // The user decides about the changes on screen before choosing another file.
  if (!ProposerEnregistrement()) return;
  const std::optional<QString> nom = ChoisirFichierAOuvrir(FiltreFichierProjet());
  if (!nom) return;
  if (!NomFichierProjet(*nom)) {
    SignalerNomRefuse(*nom);
    return;
  }
  const std::string fichier = VersAnsi(*nom);
  const int chargements = ChargementsAnnonces;
  const TIssueOuverture ouverture = OuvrirFichierProjet(BaseConfig, fichier, true, VersionBase);
  // Stopped for want of the backup, the configuration on screen stays with its file (the user was
  // told why).
  if (ouverture == TIssueOuverture::Arretee) return;
  const bool charge = ouverture == TIssueOuverture::Chargee;
  // A session lost meanwhile was told in its own box: the window stays as it is, as after any
  // loss.
  if (!charge && !BaseConfig->Connecte) return;
  if (!charge && ChargementsAnnonces == chargements) {
    // Neither the file nor the empty configuration could be loaded: the database still holds
    // the configuration on screen, which stays with its file.
    AfficherMessage(TexteMulti(TexteChargementImpossible));
    return;
  }
  if (charge) {
    FichierCourant = fichier;
    MemoriserDernierFichier(fichier);
  } else {
    AfficherMessage(TexteMulti(TexteChargementImpossible));
    FichierCourant.clear();
  }
  // After a failure the database holds what the loader fell back to: the tree shows that, so no
  // object on screen stands for a row that is gone.
  ReconstruireDepuisBase();
  Enregistrer1->setEnabled(charge);
}

void TForm1::EditConfClick() {
  TNewConf dialogue(this, 1);
  Interaction().Montrer(dialogue);
}

int TForm1::NouvelleConfiguration() {
  TNewConf dialogue(this, 0);
  return Interaction().Montrer(dialogue);
}

void TForm1::Fermer1Click() { close(); }

void TForm1::Information1Click() {
  const TInfoBase info = LireInfoBase(BaseConfig);
  const QString texte =
      TexteMulti(TexteInfoConfiguration) + DepuisAnsi(info.NomConfig) + QLatin1Char('\n') +
      TexteMulti(TexteInfoVersionConfiguration) + DepuisAnsi(info.VersionConfig) +
      QLatin1Char('\n') +
      TexteMulti(TexteInfoDateCreation) + DepuisAnsi(info.TexteCreation) + QLatin1Char('\n') +
      TexteMulti(TexteInfoInstallateur) + DepuisAnsi(info.NomInstallateur) + QLatin1Char('\n') +
      TexteMulti(TexteInfoDateModification) + DepuisAnsi(info.TexteModification) +
      QStringLiteral("\n\n") +
      TexteMulti(TexteInfoVersionFichier) + DepuisAnsi(info.VersionFichier) + QLatin1Char('\n') +
      QStringLiteral("Version Brenlow_Pc = ") + QString::fromStdString(LireVersionExe());
  Interaction().Boite(texte, TBoutons::Ok, TIcone::Information, QStringLiteral("InfoBase"));
}
