// The file choosers of the program (projects, reports, logos) open where the user last chose a
// file, so that a user working in a folder does not climb the tree again at every command.
#include <QFileInfo>

#include "platform/Ansi.h"
#include "platform/Interaction.h"
#include "ui/TForm1.h"

std::optional<QString> TForm1::ChoisirFichierAOuvrir(const QString& filtre) {
  return RetenirDossier(Interaction().FichierAOuvrir(QString(), filtre, DossierDesChoix()));
}

std::optional<QString> TForm1::ChoisirFichierAEnregistrer(const QString& filtre, int* type) {
  return RetenirDossier(
      Interaction().FichierAEnregistrer(QString(), filtre, DossierDesChoix(), type));
}

QString TForm1::DossierDesChoix() const {
  if (!DernierDossierChoisi.isEmpty()) return DernierDossierChoisi;
  // Before any choice, the folder of the configuration on screen.
  if (!FichierCourant.empty()) return QFileInfo(DepuisAnsi(FichierCourant)).absolutePath();
  return QString();
}

std::optional<QString> TForm1::RetenirDossier(std::optional<QString> choisi) {
  if (choisi) DernierDossierChoisi = QFileInfo(*choisi).absolutePath();
  return choisi;
}
