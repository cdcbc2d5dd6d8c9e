#include <cstdlib>
#include <exception>
#include <memory>

#include "database/FireBEmbed.h"
#include "platform/Application.h"
#include "platform/Demarrage.h"
#include "platform/Dossiers.h"
#include "platform/Interaction.h"
#include "transfer/TFormTelech.h"
#include "ui/CreationBase.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  PreparerProcessus();
  TApplication application(argc, argv);
  // Before anything can show a box, so that every box of the start ends on a stop request too.
  application.IntercepterArret();
  // A first start shows its window at once: the database is made behind it.
  FireBEmbed session(FichierProgramme(NomBaseConfiguration), CreerBaseDerriereUneAttente);
  BaseConfig = &session;
  // A start refused (the folder held by another program, a database that cannot be used) was
  // told in its box: the window shows its red light and closes, and whoever started the program
  // learns it from its status.
  const bool refuse = !session.Connecte;
  try {
    TForm1 fenetre;
    Form1 = &fenetre;
    fenetre.CreerFenetreTransfert = [](QWidget* proprietaire, TAdresse* centrale) {
      return std::unique_ptr<QDialog>(std::make_unique<TFormTelech>(proprietaire, centrale));
    };
    fenetre.ChoisirConfigurationDeDepart(application.arguments().mid(1));
    if (!ArretDemande()) {
      fenetre.show();
      application.exec();
    }
    // Asked to end from outside: the window's teardown without the save question (every change
    // is already in the database).
    if (ArretDemande() && fenetre.isVisible()) fenetre.close();
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
  } catch (...) {
    AfficherMessage(QString(), TIcone::Erreur);
  }
  Form1 = nullptr;
  BaseConfig = nullptr;
  return refuse ? EXIT_FAILURE : EXIT_SUCCESS;
}
