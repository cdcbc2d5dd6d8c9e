/*
 * Builds the pieces that the text report and the XML export share, and writes their result.
 * TexteItem names one object by dispatching on its class with VisiterNoeud. Ranger, ScenarioItem
 * and ScenarioZone sort an object's links into labelled lists of such names, and SousAdressesVoie
 * reads a channel's sub-address rows. EcrireRapport runs the caller's composer into one string, so
 * every database read of a report happens before the file is touched.
 */
#include "model/Rapports.h"

#include "database/FireBEmbed.h"
#include "database/Lectures.h"
#include "database/Transactions.h"
#include "model/VisiterNoeud.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "platform/firebird/Firebird.h"

std::string LibellePanneau(const TAdresse* panneau) {
  return panneau->Intitule + " " + std::to_string(panneau->Numero) + panneau->LireSuffixeNom();
}

std::string TexteItem(const TAdresse* objet) {
  // The common form: label, number, then the database label, with no blank between label and
  // number.
  const auto nom = [](const TAdresse& o) {
    return o.Intitule + std::to_string(o.Numero) + o.LireSuffixeNom();
  };
  return VisiterNoeud(
      *objet,
      Cas{Pour<TFonction, TUGA>([](const auto& item) {
            // NumeroAffiche is the number the constructor set, and Intitule already holds the rack
            // number and a dash.
            return item.Intitule + std::to_string(item.NumeroAffiche) + item.LireSuffixeNom();
          }),
          [&](const TZone& zone) {
            // A zone's parent is its ECS, so zone 4 of ECS 2 starts with "ECS 2" and two blanks.
            return "ECS " + std::to_string(zone.Parent->Numero) + "  " + nom(zone);
          },
          [&](const TVoieTrans& voie) {
            // The channel's grandparent is its bus and its parent its KOVA, both by Numero:
            // channel 3 of KOVA 2 on bus 1 starts with "BUS 1  KOVA 2  ".
            return "BUS " + std::to_string(voie.Parent->Parent->Numero) + "  KOVA " +
                   std::to_string(voie.Parent->Numero) + "  " + nom(voie);
          },
          Pour<TCMSI, TECS, TBus, TKOVA, TRack, TNEMRO>(nom)});
}

namespace {

// The objects of one side of an item into its three lists of that side: the first of the kind
// given (zones or channels, of any panel), then the functions and the UGAs of the item's panel.
void Ranger(const std::vector<TAdresse*>& objets, TTypeNoeud premier, const TAdresse* panneau,
            TListeScenario* listes) {
  // Input order is kept within each list. A link of another kind, or a function or UGA of another
  // panel, is dropped; panels are compared by pointer.
  for (const TAdresse* objet : objets) {
    if (objet->Type == premier)
      listes[0].Items.push_back(TexteItem(objet));
    else if (objet->Type == tnFonction && objet->LireCentrale() == panneau)
      listes[1].Items.push_back(TexteItem(objet));
    else if (objet->Type == tnUGA && objet->LireCentrale() == panneau)
      listes[2].Items.push_back(TexteItem(objet));
  }
}

}  // namespace

std::array<TListeScenario, 6> ScenarioItem(const TAdresse* item,
                                           const std::vector<TAdresse*>& entrees,
                                           const std::vector<TAdresse*>& sorties) {
  // Fields in the order Sens, Objet, ObjetXml, Items. Entries 0-2 are the input side and 3-5 the
  // output side, which is why Ranger receives &listes[0] and &listes[3].
  std::array<TListeScenario, 6> listes{{{"Entrée", "Zone", "Zone", {}},
                                        {"Entrée", "Fonction", "Fonction", {}},
                                        {"Entrée", "UGA", "UGA", {}},
                                        {"Sortie", "Voie", "Voie", {}},
                                        {"Sortie", "Fonction", "Fonction", {}},
                                        {"Sortie", "UGA", "UGA", {}}}};
  Ranger(entrees, tnZone, item->LireCentrale(), &listes[0]);
  Ranger(sorties, tnVoie, item->LireCentrale(), &listes[3]);
  return listes;
}

std::array<TListeScenario, 2> ScenarioZone(const TZone* zone) {
  std::array<TListeScenario, 2> listes{
      {{"Sortie", "Fonction", "Fonction", {}}, {"Sortie", "UGA", "Uga", {}}}};
  // No panel test here, unlike Ranger.
  for (const TAdresse* objet : zone->Sorties) {
    if (objet->Type == tnFonction)
      listes[0].Items.push_back(TexteItem(objet));
    else if (objet->Type == tnUGA)
      listes[1].Items.push_back(TexteItem(objet));
  }
  return listes;
}

std::vector<TEnfantAdresse> SousAdressesVoie(const TAdresse* voie) {
  // A negative count is clamped to zero before it sizes the vector; the resize then keeps exactly
  // the number of rows LireEnfantsAdresse reports.
  std::vector<TEnfantAdresse> sousAdresses(
      static_cast<std::size_t>(std::max(0, CompterEnfants(BaseConfig, voie->Identifiant))));
  sousAdresses.resize(static_cast<std::size_t>(
      LireEnfantsAdresse(BaseConfig, voie->Identifiant, sousAdresses)));
  return sousAdresses;
}

bool EcrireRapport(const std::string& fichier,
                   const std::function<void(std::string&)>& composer) {
  std::string texte;
  try {
    // Only fb::Error is caught: the transaction is rolled back and no file is opened. Any other
    // exception passes on to the caller.
    composer(texte);
  } catch (const fb::Error& erreur) {
    AnnulerTransaction(BaseConfig);
    SignalerErreurBase(BaseConfig, erreur, TIcone::Erreur);
    return false;
  }
  // The name arrives as Windows-1252 bytes and is converted for the file system; the message shows
  // it as given.
  const std::filesystem::path chemin = CheminDepuisAnsi(fichier);
  // A nonzero answer is an error code, which RaisonEcriture turns into the text of the message.
  if (const int erreur = EcrireFichierTexte(chemin, texte)) {
    AfficherMessage("Impossible d'enregistrer le fichier " + fichier + " : " +
                        VersAnsi(RaisonEcriture(erreur, chemin)),
                    TIcone::Erreur);
    return false;
  }
  return true;
}
