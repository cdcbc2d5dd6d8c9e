// Plays a panel on a pseudo-terminal reached as COMn, for trying the program without a panel.
// Runs until interrupted.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/simulateur/SimulateurCentrale.h"

namespace {

const char* const Usage =
    "usage: simulateur-centrale [options]\n"
    "  --dossier D       folder of the COMn links (default: $BRENLOW_COM_DIR)\n"
    "  --port N          link as COMN (default 200)\n"
    "  --nom TEXTE       panel name (default BRENLOW)\n"
    "  --version M.m     version (default 1.6)\n"
    "  --sous-id N       sub-identifier (default 0)\n"
    "  --texte TEXTE     8-character text\n"
    "  --ancien          old identification layout\n"
    "  --esclave N       Modbus slave address checked at the end of download (default 2)\n"
    "  --debit N         pace replies at N baud\n"
    "  --silence-une-fois | --silence | --crc-faux\n"
    "  --exception C     answer the exception C to every request\n"
    "  --occupe N        answer busy (6) to the next N requests\n"
    "  --trop-long N     replies of N bytes in all\n"
    "  --trop-court N    replies cut to N bytes before their CRC\n";

[[noreturn]] void Erreur(const std::string& texte) {
  std::fprintf(stderr, "simulateur-centrale: %s\n%s", texte.c_str(), Usage);
  std::exit(2);
}

int Entier(const char* texte) {
  char* fin = nullptr;
  const long valeur = std::strtol(texte, &fin, 0);
  if (fin == texte || *fin != '\0') Erreur(std::string("not a number: ") + texte);
  return static_cast<int>(valeur);
}

}  // namespace

int main(int argc, char** argv) {
  const char* dossier = std::getenv("BRENLOW_COM_DIR");
  int port = 200;
  int debit = 0;
  TCentraleSimulee centrale;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto valeur = [&]() -> const char* {
      if (i + 1 >= argc) Erreur("missing value after " + option);
      return argv[++i];
    };
    if (option == "--dossier") dossier = valeur();
    else if (option == "--port") port = Entier(valeur());
    else if (option == "--nom") centrale.Nom = valeur();
    else if (option == "--version") {
      const std::string version = valeur();
      const auto point = version.find('.');
      if (point == std::string::npos) Erreur("version as M.m");
      centrale.VersionMajeure = Entier(version.substr(0, point).c_str());
      centrale.VersionMineure = Entier(version.substr(point + 1).c_str());
    } else if (option == "--sous-id") centrale.SousIdentifiant = Entier(valeur());
    else if (option == "--texte") centrale.Texte = valeur();
    else if (option == "--ancien") centrale.AncienneDisposition = true;
    else if (option == "--esclave") centrale.AdresseEsclave = Entier(valeur());
    else if (option == "--debit") debit = Entier(valeur());
    else if (option == "--silence-une-fois") centrale.Pannes.push_back({TGenrePanne::Silence});
    else if (option == "--silence") centrale.PanneRemanente = {TGenrePanne::Silence};
    else if (option == "--crc-faux") centrale.PanneRemanente = {TGenrePanne::MauvaisCrc};
    else if (option == "--exception")
      centrale.PanneRemanente = {TGenrePanne::Exception, Entier(valeur())};
    else if (option == "--occupe")
      centrale.Pannes.insert(centrale.Pannes.end(), Entier(valeur()), {TGenrePanne::Exception, 6});
    else if (option == "--trop-long") centrale.PanneRemanente = {TGenrePanne::TropLong, Entier(valeur())};
    else if (option == "--trop-court")
      centrale.PanneRemanente = {TGenrePanne::TropCourt, Entier(valeur())};
    else Erreur("unknown option " + option);
  }
  if (dossier == nullptr || *dossier == '\0') Erreur("no folder: give --dossier or BRENLOW_COM_DIR");
  if (port < 0 || port > 255) Erreur("port out of 0..255");

  // The signals are taken by sigwait below, not by a handler.
  sigset_t signaux;
  sigemptyset(&signaux);
  sigaddset(&signaux, SIGINT);
  sigaddset(&signaux, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signaux, nullptr);

  try {
    TSimulateurCentrale simulateur(dossier, port, centrale, debit);
    std::printf("COM%d -> %s (%s)\n", port, simulateur.Ligne().Terminal().c_str(),
                simulateur.Ligne().Lien().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&signaux, &signal);
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "simulateur-centrale: %s\n", erreur.what());
    return 1;
  }
  return 0;
}
