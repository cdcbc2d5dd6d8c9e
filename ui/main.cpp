#include "database/FireBEmbed.h"
#include "platform/Application.h"
#include "platform/Dossiers.h"
#include "ui/TForm1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  FireBEmbed session(FichierProgramme(NomBaseConfiguration));
  BaseConfig = &session;
  TForm1 fenetre;
  Form1 = &fenetre;
  fenetre.show();
  const int code = application.exec();
  Form1 = nullptr;
  return code;
}
