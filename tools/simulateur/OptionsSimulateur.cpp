/*
 * Reads the simulator's command line into a TOptionsSimulateur: folder, port and baud rate, plus
 * the simulated panel's identity, flash image and faults. Options are taken left to right, and
 * each fault option copies the current target, so --fonction and --requete only affect faults
 * named after them. One-shot faults queue in Pannes in order, while each lasting one replaces
 * PanneRemanente, so only the last lasting fault holds. A bad number, unknown option, missing
 * value, unreadable image, missing folder or port outside 0..255 raises std::invalid_argument.
 */
#include "tools/simulateur/OptionsSimulateur.h"

#include <cstdlib>

#include "transfer/liaison/Protocole.h"

// Because targets apply only forward, "--fonction 0x65 --occupe 2" answers busy to the next two
// write requests and leaves other functions alone.
const char* const UsageSimulateur =
    "usage: simulateur-centrale [options]\n"
    "  --dossier D       folder of the COMn links (default: $BRENLOW_COM_DIR)\n"
    "  --port N          link as COMN (default 200)\n"
    "  --nom TEXTE       panel name (default BRENLOW)\n"
    "  --version M.m     version, both numbers in decimal (default 1.6)\n"
    "  --sous-id N       sub-identifier (default 0)\n"
    "  --texte TEXTE     8-character text\n"
    "  --ancien          old identification layout\n"
    "  --remplissage N   N zero bytes between the name and the group of 15 (new layout)\n"
    "  --nom-dans-groupe N  the last N bytes of the group not sent: the name runs into it\n"
    "  --nombre N        byte count N sent in the identification reply, whatever it holds\n"
    "  --esclave N       Modbus slave address checked at the end of download (default 2)\n"
    "  --image FICHIER   flash preloaded with the file, for a read-back\n"
    "  --debit N         the line's baud rate: requests and replies paced at it\n"
    "faults (each applies to the requests the last --fonction and --requete name):\n"
    "  --fonction F      only requests of function code F (0x65...; -1 any)\n"
    "  --requete N       only the N-th request received (0 any)\n"
    "  --silence-une-fois | --silence  the request lost once | always\n"
    "  --reponse-perdue  the request carried out, its reply lost, once\n"
    "  --crc-faux        replies with a wrong CRC\n"
    "  --exception C     answer the exception C\n"
    "  --occupe N        answer busy (6) to the next N requests\n"
    "  --trop-long N     replies of N bytes in all\n"
    "  --trop-court N    replies cut to N bytes before their CRC\n"
    "  --retard MS       replies MS milliseconds late\n"
    "  --goutte MS       replies one byte every MS milliseconds\n";

namespace {

// base 0: decimal, 0x hexadecimal or 0 octal; base 10: decimal only ("08" is eight).
int Entier(const std::string& texte, int base = 0) {
  char* fin = nullptr;
  const long valeur = std::strtol(texte.c_str(), &fin, base);
  // The whole text must be the number, so "12x" and "" are refused; in base 0 "08" stops at the 8
  // and is refused too.
  if (texte.empty() || *fin != '\0') throw std::invalid_argument("not a number: " + texte);
  return static_cast<int>(valeur);
}

}  // namespace

TOptionsSimulateur LireOptionsSimulateur(const std::vector<std::string>& arguments,
                                         const std::string& dossierParDefaut) {
  TOptionsSimulateur options;
  options.Dossier = dossierParDefaut;
  TCentraleSimulee& centrale = options.Centrale;
  // Starts at Fonction -1 and Rang 0, any request.
  TPanne cible;  // the target of the faults that follow
  // Each fault built carries the Fonction and Rang that cible holds when its option is read.
  const auto panne = [&](TGenrePanne genre, int valeur = 0, int duree = 0) {
    TPanne p = cible;
    p.Genre = genre;
    p.Valeur = valeur;
    p.Duree = duree;
    return p;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Advances i past the value it returns, so the loop does not read that value as an option.
    const auto valeur = [&]() -> std::string {
      if (i + 1 >= arguments.size()) throw std::invalid_argument("missing value after " + option);
      return arguments[++i];
    };
    // "--crc-faux --goutte 5" keeps only the drip, since both overwrite PanneRemanente; --retard
    // is a pause after 0 bytes, the whole reply late.
    if (option == "--dossier") options.Dossier = valeur();
    else if (option == "--port") options.Port = Entier(valeur());
    else if (option == "--nom") centrale.Nom = valeur();
    else if (option == "--version") {
      const std::string version = valeur();
      // Split at the first dot and read in base 10, so "1.08" gives 1 and 8, while "1.6.2" is
      // refused at its minor part.
      const auto point = version.find('.');
      if (point == std::string::npos) throw std::invalid_argument("version as M.m");
      centrale.VersionMajeure = Entier(version.substr(0, point), 10);
      centrale.VersionMineure = Entier(version.substr(point + 1), 10);
    } else if (option == "--sous-id") centrale.SousIdentifiant = Entier(valeur());
    else if (option == "--texte") centrale.Texte = valeur();
    else if (option == "--ancien") centrale.AncienneDisposition = true;
    else if (option == "--remplissage") centrale.RemplissageApresNom = Entier(valeur());
    else if (option == "--nom-dans-groupe") centrale.NomDansGroupe = Entier(valeur());
    else if (option == "--nombre") centrale.NombreAnnonce = Entier(valeur());
    else if (option == "--esclave") centrale.AdresseEsclave = Entier(valeur());
    else if (option == "--image") {
      const std::string fichier = valeur();
      // Loaded at once, against the CapaciteFlash the panel has at that moment.
      if (!centrale.ChargerImage(fichier))
        throw std::invalid_argument("cannot load the image " + fichier);
    } else if (option == "--debit") options.Debit = Entier(valeur());
    else if (option == "--fonction") cible.Fonction = Entier(valeur());
    else if (option == "--requete") cible.Rang = Entier(valeur());
    else if (option == "--silence-une-fois") centrale.Pannes.push_back(panne(TGenrePanne::Silence));
    else if (option == "--silence") centrale.PanneRemanente = panne(TGenrePanne::Silence);
    else if (option == "--reponse-perdue")
      centrale.Pannes.push_back(panne(TGenrePanne::ReponsePerdue));
    else if (option == "--crc-faux") centrale.PanneRemanente = panne(TGenrePanne::MauvaisCrc);
    else if (option == "--exception")
      centrale.PanneRemanente = panne(TGenrePanne::Exception, Entier(valeur()));
    else if (option == "--occupe")
      centrale.Pannes.insert(centrale.Pannes.end(), Entier(valeur()),
                             panne(TGenrePanne::Exception, ExceptionOccupe));
    else if (option == "--trop-long")
      centrale.PanneRemanente = panne(TGenrePanne::TropLong, Entier(valeur()));
    else if (option == "--trop-court")
      centrale.PanneRemanente = panne(TGenrePanne::TropCourt, Entier(valeur()));
    else if (option == "--retard")
      centrale.PanneRemanente = panne(TGenrePanne::Coupure, 0, Entier(valeur()));
    else if (option == "--goutte")
      centrale.PanneRemanente = panne(TGenrePanne::Goutte, 0, Entier(valeur()));
    else throw std::invalid_argument("unknown option " + option);
  }
  // Checked after the loop so a --dossier anywhere replaces the default; an empty default with no
  // --dossier is refused.
  if (options.Dossier.empty())
    throw std::invalid_argument("no folder: give --dossier or BRENLOW_COM_DIR");
  if (options.Port < 0 || options.Port > 255) throw std::invalid_argument("port out of 0..255");
  return options;
}
