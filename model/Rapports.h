#pragma once
// What the text report and the XML export of a CMSI share: the same texts for panels and linked
// objects, the same scenario lists and field modules, and one way to the file.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "database/Enregistrements.h"

class TAdresse;
class TZone;

// A panel's heading: its tree label, a blank, its number and its user name ("CMSI  1 : Hall").
std::string LibellePanneau(const TAdresse* panneau);

// A linked object as the scenario lists show it: a function or UGA by its running number, a zone
// with its ECS, a channel with its bus and module.
std::string TexteItem(const TAdresse* objet);

// One scenario list of a report: the linked objects of one kind on one side.
struct TListeScenario {
  const char* Sens;      // "Entrée" or "Sortie"
  const char* Objet;     // the kind, as the text report names it
  const char* ObjetXml;  // the kind, as the XML export names it
  std::vector<std::string> Items;
};

// A function's or UGA's lists, from its inputs and outputs: the zones, functions and UGAs that
// drive it, then the channels, functions and UGAs it drives. Functions and UGAs of other panels
// and input channels are not reported.
std::array<TListeScenario, 6> ScenarioItem(const TAdresse* item,
                                           const std::vector<TAdresse*>& entrees,
                                           const std::vector<TAdresse*>& sorties);
// A zone's lists: the functions and UGAs it drives, of any panel.
std::array<TListeScenario, 2> ScenarioZone(const TZone* zone);

// Every field-module row of a channel, in number order. The stored count of modules is not a
// bound: a HOLV module takes several addresses.
std::vector<TEnfantAdresse> SousAdressesVoie(const TAdresse* voie);

// The report composed in memory, then written with CR LF line ends through a temporary file
// renamed over the target: a failed read or write leaves no partial file. A database error or a
// file that cannot be written is reported in a message box and gives false.
bool EcrireRapport(const std::string& fichier, const std::function<void(std::string&)>& composer);
