// The XML export of a CMSI, the twin of the text report: one element per node, one line per
// element or text, no indentation. The document declares ISO-8859-1 and holds the model's
// Windows-1252 bytes; every text written in it is escaped (TexteXml), so any label gives a
// well-formed document.
#include "database/FireBEmbed.h"
#include "database/LecturesEnregistrements.h"
#include "model/ModesVoie.h"
#include "model/Rapports.h"
#include "model/TBus.h"
#include "model/TCMSI.h"
#include "model/TECS.h"
#include "model/TFonction.h"
#include "model/TKOVA.h"
#include "model/TRack.h"
#include "model/TUGA.h"
#include "model/TVoieTrans.h"
#include "model/TZone.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "ui/TForm1.h"

namespace {

// Wide enough for a value a file may hold, times ten.
std::string N(long long n) { return std::to_string(n); }

// Windows-1252 text as XML character data or attribute value: the markup characters as entities,
// and the bytes 0x80-0x9F, which ISO-8859-1 reads as control characters, as references to the
// characters they stand for in Windows-1252 (0x80 gives &#8364;, the euro sign).
std::string TexteXml(std::string_view texte) {
  std::string xml;
  xml.reserve(texte.size());
  // A byte in 0x80-0x9F is converted on its own, and the first UTF-16 unit of the result is
  // written as a decimal reference. Every other byte, 0xA0-0xFF included, is copied, since
  // ISO-8859-1 reads those the same way.
  for (const char c : texte) {
    // Compared as unsigned: as a signed char, bytes 0x80-0x9F would be negative and never pass the
    // range test.
    const auto octet = static_cast<unsigned char>(c);
    // The apostrophe is left as is: every attribute in this export is quoted with double quotes.
    if (c == '&')
      xml += "&amp;";
    else if (c == '<')
      xml += "&lt;";
    else if (c == '>')
      xml += "&gt;";
    else if (c == '"')
      xml += "&quot;";
    else if (octet >= 0x80 && octet <= 0x9F)
      xml += "&#" + N(DepuisAnsi(std::string_view(&c, 1)).at(0).unicode()) + ";";
    else
      xml += c;
  }
  return xml;
}

// <Option Nom= "nom">valeur</Option>
std::string Option(const char* nom, const std::string& valeur) {
  // Only the value is escaped; the name is a literal of this file and is written as is.
  return std::string("<Option Nom= \"") + nom + "\">" + TexteXml(valeur) + "</Option>\n";
}

// Element("Label", "A&B") gives <Label>A&amp;B</Label> and a line end.
std::string Element(const char* nom, const std::string& valeur) {
  return std::string("<") + nom + ">" + TexteXml(valeur) + "</" + nom + ">\n";
}

template <std::size_t N>
void Scenarios(std::string& sortie, const std::array<TListeScenario, N>& listes) {
  // Lists are written in array order, and a list with no items writes no Scenario element, so an
  // object with no links gets only its Name and Prop.
  for (const TListeScenario& liste : listes) {
    if (liste.Items.empty()) continue;
    // Sens and ObjetXml are set from literals in model/Rapports.cpp and go out unescaped; each
    // item goes through Element and is escaped.
    sortie += std::string("<Scenario Nom=\"") + liste.Sens + "\" Objet=\"" + liste.ObjetXml +
              "\">\n";
    for (const std::string& item : liste.Items) sortie += Element("Item", item);
    sortie += "</Scenario>\n";
  }
}

// Only exactly 1 reads as Oui; 0 and any other value, 2 or -1 alike, give Non.
const char* OuiNon(int valeur) { return valeur == 1 ? "Oui" : "Non"; }

// The element of a function or UGA, whose name, type and delay option differ.
template <class TItem>
void ElementItem(std::string& sortie, const TItem& item, const char* balise,
                 const std::string& nom, const std::string& type, const char* retard) {
  // Both reads come before any output. If either throws fb::Error, EcrireRapport writes no file,
  // so no half-written item reaches the disk.
  const std::array<TListeScenario, 6> listes = ScenarioItem(&item, item.Entrees, item.Sorties);
  const TInfoFonct info = LireInfoFonct(BaseConfig, item.Identifiant);
  sortie += std::string("<") + balise + ">\n";
  sortie += Element("Name", nom);
  sortie += "<Prop>\n";
  sortie += Element("Label", info.Libelle);
  sortie += Option("ModBus", N(item.LireModbus()));
  sortie += Option("Type", type);
  sortie += Option("Numéro d'interdiction", N(info.NumInterdiction));
  sortie += Option("Synthèse", OuiNon(info.Synthese));
  // Multiplied by ten as long long, so a value near the int limit does not overflow: 30 is written
  // as 300.
  sortie += Option("Durée d'activation", N(info.Duree * 10LL));
  sortie += Option(retard, N(info.Temporisation * 10LL));
  sortie += "</Prop>\n";
  Scenarios(sortie, listes);
  sortie += std::string("</") + balise + ">\n";
}

}  // namespace

// The whole document is built in memory by the lambda, and the file is written only if building it
// finishes.
bool TCMSI::RapportXml(const std::string& fichier) const {
  return EcrireRapport(fichier, [this](std::string& sortie) {
    sortie += "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    sortie += "<?xml-stylesheet href=\"Configuration.css\" type=\"text/css\"?>\n";
    sortie += "<!DOCTYPE configuration SYSTEM \"configuration.dtd\">\n";
    sortie += "<configuration >\n";
    // Every ECS known to the main window comes first, each as its own Centrale, whichever CMSI is
    // exported; empty entries of TabECS are skipped.
    for (const TECS* ecs : Form1->TabECS)
      if (ecs) ecs->RapportXml(sortie);
    sortie += "<Centrale>\n<Titre>CONFIGURATION CMSI</Titre>\n";
    sortie += Element("NomCentrale", LibellePanneau(this));
    sortie += "<ListeBus>\n";
    // A child held in several slots is listed once. Buses and racks take one pass each, so
    // ListeBus comes before ListeRack whatever the slot order.
    for (const TAdresse* enfant : EnfantsDistincts())
      if (const TBus* bus = Comme<TBus>(enfant)) bus->RapportXml(sortie);
    sortie += "</ListeBus>\n<ListeRack>\n";
    for (const TAdresse* enfant : EnfantsDistincts())
      if (const TRack* rack = Comme<TRack>(enfant)) rack->RapportXml(sortie);
    sortie += "</ListeRack>\n</Centrale>\n</configuration>\n";
  });
}

// Only zone children are written; a child of any other class is passed over.
void TECS::RapportXml(std::string& sortie) const {
  sortie += "<Centrale>\n<Titre>CONFIGURATION ECS</Titre>\n";
  sortie += Element("NomCentrale", LibellePanneau(this));
  sortie += "<ListeZones>\n";
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TZone* zone = Comme<TZone>(enfant)) zone->RapportXml(sortie);
  sortie += "</ListeZones>\n</Centrale>\n";
}

void TZone::RapportXml(std::string& sortie) const {
  const std::array<TListeScenario, 2> listes = ScenarioZone(this);
  const TInfoZone info = LireInfoZone(BaseConfig, Identifiant);
  sortie += "<Zone>\n";
  sortie += Element("Name", "Zone n° " + N(Numero));
  sortie += "<Prop>\n";
  sortie += Element("Label", info.Libelle);
  // Any nonzero Tempo gives Temporisée, and any nonzero NoBlocage gives Actif.
  sortie += Option("Type", info.Tempo ? "Temporisée" : "Immédiate");
  sortie += Option("Groupe de Blocage", info.NoBlocage ? "Actif" : "Inactif");
  sortie += "</Prop>\n";
  Scenarios(sortie, listes);
  sortie += "</Zone>\n";
}

void TBus::RapportXml(std::string& sortie) const {
  // Only KOVA children are written, so a bus without one gives just its Name.
  sortie += "<Bus>\n" + Element("Name", "Bus n° " + N(Numero));
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TKOVA* module = Comme<TKOVA>(enfant)) module->RapportXml(sortie);
  sortie += "</Bus>\n";
}

void TKOVA::RapportXml(std::string& sortie) const {
  sortie += "<Kova>\n" + Element("Name", "KOVA n° " + N(Numero));
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TVoieTrans* voie = Comme<TVoieTrans>(enfant)) voie->RapportXml(sortie);
  sortie += "</Kova>\n";
}

void TVoieTrans::RapportXml(std::string& sortie) const {
  sortie += "<Voie>\n" + Element("Name", "Voie n° " + N(Numero));
  // An unused channel gets an empty Prop and no runa list, and its database row is never read.
  if (Genre == gvNonUtilisee) {
    sortie += "<Prop></Prop>\n</Voie>\n";
    return;
  }
  const TInfoVoie info = LireInfoVoie(BaseConfig, Identifiant);
  sortie += "<Prop>\n";
  sortie += Element("Label", info.Libelle);
  static constexpr const char* Genres[] = {"Entrée", "Sortie", nullptr, "Entrée Systeme",
                                           "Sortie Systeme"};
  // Genre 2 has no text in the table, so that genre, like any value outside 0-4, writes no Type
  // option.
  if (Genre >= 0 && Genre <= 4 && Genres[Genre])
    sortie += std::string("<Option Nom = \"Type\">") + Genres[Genre] + "</Option>\n";
  sortie += Option("ModBus", N(LireModbus()));
  const TModeVoie* mode = ModeVoie(info.IdMode);
  // A mode id that ModeVoie does not find gives a null mode, written as an empty Mode option.
  sortie += Option("Mode", mode ? mode->Libelle : "");
  sortie += Option("Type d' Adresse", info.TypeAdr);
  sortie += Option("Nb d'Adresse", N(info.NbRuna));
  sortie += Option("Filtrage", N(info.Filtrage));
  sortie += Option("Durée d'activation", N(info.Duree * 10LL));
  sortie += Option("Retard à l'activation", N(info.Temporisation * 10LL));
  // Output channels, plain or system, report their power mode; all others report their contact,
  // where 0 reads NF and any other value NO.
  if (Genre == gvSortie || Genre == gvSortieSysteme)
    sortie += Option("Mode Alimentation", info.ModeSortie);
  else
    sortie += Option("Mode Entrée", info.EntreeNO == 0 ? "NF" : "NO");
  sortie += "</Prop>\n<ListeRuna>\n";
  // One Adresse per sub-address row, in the order SousAdressesVoie returns, each with its number,
  // label and Modbus value taken from that row.
  for (const TEnfantAdresse& runa : SousAdressesVoie(this)) {
    sortie += "<Adresse>\n" + Element("Name", "RUNA N°" + N(runa.Adresse)) + "<Prop>\n";
    sortie += Element("Label", runa.Libelle);
    sortie += Option("ModBus", N(runa.Modbus));
    sortie += "</Prop>\n</Adresse>\n";
  }
  sortie += "</ListeRuna>\n</Voie>\n";
}

void TRack::RapportXml(std::string& sortie) const {
  sortie += "<Rack>\n" + Element("Name", "Rack n° " + N(Numero));
  for (const TAdresse* item : EnfantsDistincts()) {
    // Each child is tried as a UGA first, then as a function; a child of any other class writes
    // nothing.
    if (const TUGA* uga = Comme<TUGA>(item))
      uga->RapportXml(sortie);
    else if (const TFonction* fonction = Comme<TFonction>(item))
      fonction->RapportXml(sortie);
  }
  sortie += "</Rack>\n";
}

void TFonction::RapportXml(std::string& sortie) const {
  // The type is the function's description text, where a UGA writes the fixed word UGA.
  ElementItem(sortie, *this, "Fonction", "Fonction n° " + N(Numero), LireDescription(),
              " Retard à l'activation");
}

void TUGA::RapportXml(std::string& sortie) const {
  ElementItem(sortie, *this, "UGA", "UGA n°  " + N(Numero), "UGA",
              " Temporisation d'alarme restreinte");
}
