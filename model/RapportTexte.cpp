// The text report of a CMSI: the installation's ECS panels with their zones, then the panel's
// buses, modules and channels, then its racks with their functions and UGAs. Fixed-width text
// for printing: the blanks and rules below are part of the format.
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
#include "ui/TForm1.h"

namespace {

std::string Blancs(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Etoiles(int n) { return std::string(static_cast<std::size_t>(n), '*'); }
// Wide enough for a value a file may hold, times ten.
std::string N(long long n) { return std::to_string(n); }

// The rule widths set the page layout: banner and section rules are 65 stars, indented 47 and 20,
// module rules sit flush left, and item lines are 23 wide, indented 14.
const std::string RegleBanniere = Blancs(47) + Etoiles(65) + "\n";
const std::string RegleSection = Blancs(20) + Etoiles(65) + "\n";
const std::string RegleModule = Etoiles(65) + "\n";
const std::string SeparateurItem = Blancs(14) + std::string(23, '-') + "\n";
const std::string FinItem = Blancs(14) + Etoiles(23) + "\n";

// The heading of a panel's section.
void Banniere(std::string& sortie, const TAdresse* panneau, const std::string& titre,
              int blancsApres) {
  sortie += RegleBanniere;
  // Callers pick blancsApres so that the line fills the rule: "CONFIGURATION CMSI" is 18
  // characters, and 1 + 19 + 18 + 26 + 1 = 65; the ECS title is one shorter and takes 27.
  sortie += Blancs(47) + "*" + Blancs(19) + titre + Blancs(blancsApres) + "*\n";
  sortie += RegleBanniere;
  sortie += Blancs(47) + LibellePanneau(panneau) + "\n\n\n";
}

// The non-empty lists, each under its heading.
template <std::size_t N>
void Listes(std::string& sortie, const std::array<TListeScenario, N>& listes, std::size_t debut,
            std::size_t fin) {
  // Prints lists debut up to fin, fin excluded; an empty list prints no heading.
  for (std::size_t i = debut; i < fin; ++i) {
    if (listes[i].Items.empty()) continue;
    sortie += std::string("Scenario ") + listes[i].Sens + ":" + listes[i].Objet + "\n";
    for (const std::string& item : listes[i].Items) sortie += "   " + item + "\n";
  }
}

// Only 1 gives "Oui"; 0 or any other value gives "Non".
const char* OuiNon(int valeur) { return valeur == 1 ? "Oui" : "Non"; }

// The section of a function or UGA, whose heading and type lines differ.
template <class TItem>
void SectionItem(std::string& sortie, const TItem& item, const std::string& entete,
                 const std::string& type, const char* retard) {
  // The first three lists go above the middle separator and the last three below it.
  const std::array<TListeScenario, 6> listes = ScenarioItem(&item, item.Entrees, item.Sorties);
  const TInfoFonct info = LireInfoFonct(BaseConfig, item.Identifiant);
  sortie += entete;
  sortie += " | Nom de la fonction = " + info.Libelle + " | ADRESSE MODBUS = " +
            N(item.LireModbus()) + "\n";
  sortie += " | Type = " + type + " | Numero d'interdiction = " + N(info.NumInterdiction) +
            " | Synthèse = " + OuiNon(info.Synthese) + "\n";
  // Durations are printed times ten, computed in long long so a large stored int does not
  // overflow: a Duree of 3 prints 30.
  sortie += " | Durée d'activation(sec) = " + N(info.Duree * 10LL) + " | " + retard + " = " +
            N(info.Temporisation * 10LL) + "\n";
  sortie += SeparateurItem;
  Listes(sortie, listes, 0, 3);
  sortie += SeparateurItem;
  Listes(sortie, listes, 3, 6);
  sortie += FinItem;
}

}  // namespace

bool TCMSI::RapportTexte(const std::string& fichier) const {
  // Writes every ECS of the installation, null slots skipped, before this panel's banner; the
  // children are walked twice, for buses and then for racks, so all buses come before any rack.
  return EcrireRapport(fichier, [this](std::string& sortie) {
    for (const TECS* ecs : Form1->TabECS)
      if (ecs) ecs->RapportTexte(sortie);
    Banniere(sortie, this, "CONFIGURATION CMSI", 26);
    sortie += RegleBanniere + Blancs(73) + "BUS\n" + RegleBanniere;
    for (const TAdresse* enfant : EnfantsDistincts())
      if (const TBus* bus = Comme<TBus>(enfant)) bus->RapportTexte(sortie);
    sortie += RegleBanniere + Blancs(58) + "Rack\n" + RegleBanniere;
    for (const TAdresse* enfant : EnfantsDistincts())
      if (const TRack* rack = Comme<TRack>(enfant)) rack->RapportTexte(sortie);
  });
}

void TECS::RapportTexte(std::string& sortie) const {
  Banniere(sortie, this, "CONFIGURATION ECS", 27);
  sortie += RegleModule + Blancs(26) + "Zone\n" + RegleModule;
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TZone* zone = Comme<TZone>(enfant)) zone->RapportTexte(sortie);
}

void TZone::RapportTexte(std::string& sortie) const {
  const std::array<TListeScenario, 2> listes = ScenarioZone(this);
  const TInfoZone info = LireInfoZone(BaseConfig, Identifiant);
  sortie += "\n          Zone n° " + N(Numero) + "\n";
  sortie += " | Nom de la Zone = " + info.Libelle + "\n";
  // A nonzero Tempo prints "Temporisée", otherwise "Immédiate"; the blocking text is added only
  // when NoBlocage is set.
  sortie += std::string(" | Type = ") + (info.Tempo ? "Temporisée" : "Immédiate") + " " +
            (info.NoBlocage ? " | Force les groupes de blocage" : "") + "\n";
  Listes(sortie, listes, 0, 2);
  sortie += FinItem;
}

void TBus::RapportTexte(std::string& sortie) const {
  sortie += RegleSection + Blancs(53) + "Bus n° " + N(Numero) + "\n" + RegleSection;
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TKOVA* module = Comme<TKOVA>(enfant)) module->RapportTexte(sortie);
}

void TKOVA::RapportTexte(std::string& sortie) const {
  sortie += RegleModule + Blancs(27) + "KOVA n° " + N(Numero) + "\n" + RegleModule;
  for (const TAdresse* enfant : EnfantsDistincts())
    if (const TVoieTrans* voie = Comme<TVoieTrans>(enfant)) voie->RapportTexte(sortie);
  sortie += RegleModule;
}

void TVoieTrans::RapportTexte(std::string& sortie) const {
  // An unused channel gets one line and a separator, with no database read.
  if (Genre == gvNonUtilisee) {
    sortie += "Voie Non Utilisée\n" + SeparateurItem;
    return;
  }
  const TInfoVoie info = LireInfoVoie(BaseConfig, Identifiant);
  static constexpr const char* Genres[] = {" Entrée", " Sortie", "", " Entrée Systeme",
                                           " Sortie Systeme"};
  // Genres is indexed by the kind's value and read only for 0 to 4; other values add nothing.
  sortie += "\n          Voie n° " + N(Numero) + (Genre >= 0 && Genre <= 4 ? Genres[Genre] : "") +
            "\n";
  sortie += " | Nom de la voie = " + info.Libelle + " | ADRESSE MODBUS = " + N(LireModbus()) +
            "\n";
  std::string mode;
  // An unknown mode number leaves the mode text empty; a known one pads its label with the table's
  // tabs, then blanks.
  if (const TModeVoie* m = ModeVoie(info.IdMode))
    mode = m->Libelle + std::string(static_cast<std::size_t>(m->TabsRapport), '\t') +
           Blancs(m->BlancsRapport);
  sortie += " | Mode = " + mode + " | Type = " + info.TypeAdr + " | Nb d'adresse = " +
            N(info.NbRuna) + "\n";
  sortie += " | Filtrage(sec) = " + N(info.Filtrage) + " | Durée d'activation(sec) = " +
            N(info.Duree * 10LL) + " | Retard à l'activation (sec) = " +
            N(info.Temporisation * 10LL) + "\n";
  // Outputs and system outputs show the power mode; every other kind shows NF when EntreeNO is 0
  // and NO otherwise.
  if (Genre == gvSortie || Genre == gvSortieSysteme)
    sortie += " | Mode Alimentation = " + info.ModeSortie + "\n";
  else
    sortie += std::string(" | Mode Entrée = ") + (info.EntreeNO == 0 ? "NF" : "NO") + "\n";
  // One line per sub-address of the channel, with its address, label and Modbus address.
  for (const TEnfantAdresse& runa : SousAdressesVoie(this))
    sortie += "RUNA N° " + N(runa.Adresse) + " | Nom du RUNA = " + runa.Libelle +
              " | Adresse ModBus = " + N(runa.Modbus) + "\n";
  sortie += SeparateurItem;
}

void TRack::RapportTexte(std::string& sortie) const {
  sortie += RegleSection + Blancs(53) + "Rack n° " + N(Numero) + "\n" + RegleSection;
  for (const TAdresse* item : EnfantsDistincts()) {
    // The UGA test comes first, so a child that is a UGA is never written as a function.
    if (const TUGA* uga = Comme<TUGA>(item))
      uga->RapportTexte(sortie);
    else if (const TFonction* fonction = Comme<TFonction>(item))
      fonction->RapportTexte(sortie);
  }
}

void TFonction::RapportTexte(std::string& sortie) const {
  // A function's type line shows its description, and its delay is written as the activation
  // delay.
  SectionItem(sortie, *this, "\n          Fonction n°" + N(Numero) + "\n", LireDescription(),
              "Retard à l'activation (sec)");
}

void TUGA::RapportTexte(std::string& sortie) const {
  // A UGA's type line is the fixed text "UGA", and its delay is labelled as the restricted alarm
  // delay.
  SectionItem(sortie, *this, "\n          UGA n° " + N(Numero), "UGA",
              "Temporisation d'alarme restreinte (sec)");
}
