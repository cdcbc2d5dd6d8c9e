// Start of the main window: the first configuration from the command line or the start menu.
#include <QFileInfo>

#include "database/FichierProjet.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Dossiers.h"
#include "platform/Interaction.h"
#include "resources/TexteMulti.h"
#include "ui/TForm1.h"
#include "ui/TForm2.h"
#include "ui/TMenuConfig.h"

void TForm1::ChoisirConfigurationDeDepart(const QStringList& arguments) {
  // Without a database nothing can be loaded: the red light closes the window once shown.
  if (BaseConfig == nullptr || !BaseConfig->Connecte) return;

  if (!arguments.isEmpty()) {
    const QString chemin = arguments.join(QLatin1Char(' '));
    if (OuvrirAuDemarrage(chemin, NomFichierProjet(chemin), true)) Enregistrer1->setEnabled(true);
    return;
  }

  TMenuConfig menu(this);
  switch (Interaction().Montrer(menu)) {
    case 3:
      Enregistrer1->setEnabled(true);
      break;
    case 1:
      break;
    default:  // closed without a choice
      FermerAuDemarrage = true;
      break;
  }
}

bool TForm1::OuvrirAuDemarrage(const QString& chemin, bool nomAccepte, bool memoriser) {
  if (!nomAccepte) {
    SignalerNomRefuse(chemin);
    // The database may still hold the configuration of an earlier session.
    ChargerConfigurationVide();
  } else {
    const std::string fichier = VersAnsi(QFileInfo(chemin).absoluteFilePath());
    if (ChargerFichierProjet(BaseConfig, fichier, false, VersionBase)) {
      const auto attente = TForm2::Montrer(TexteChargementEnCours);
      FichierCourant = fichier;
      if (memoriser) MemoriserDernierFichier(fichier);
      ReconstruireDepuisBase();
      attente->close();
      return true;
    }
    // A session lost meanwhile was told in its own box, and nothing more.
    if (BaseConfig->Connecte) AfficherMessage(TexteMulti(TexteOuvertureImpossible));
  }
  // The window shows what the database holds (the empty configuration a failed load falls back
  // to), so that the changes made from there are the ones saved or asked about.
  ReconstruireDepuisBase();
  return false;
}

bool TForm1::ChargerConfigurationVide() {
  return ChargerFichierProjet(BaseConfig, AnsiDepuisChemin(FichierProgramme("000.sql")), false,
                              VersionBase);
}
