#include <exception>

#include "database/FireBEmbed.h"
#include "platform/Application.h"
#include "platform/Dossiers.h"
#include "platform/Interaction.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  FireBEmbed session(FichierProgramme(NomBaseConfiguration));
  BaseConfig = &session;
  try {
    TForm1 fenetre;
    Form1 = &fenetre;
    fenetre.ChoisirConfigurationDeDepart(application.arguments().mid(1));
    fenetre.show();
    application.exec();
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  } catch (...) {
    AfficherMessage(QString(), TIcone::Erreur);
  }
  Form1 = nullptr;
  BaseConfig = nullptr;
  return 0;
}
