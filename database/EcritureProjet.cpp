// Saving the configuration as a project file.
#include "database/CompositionProjet.h"
#include "database/FichierProjet.h"
#include "database/Transactions.h"
#include "platform/Interaction.h"

namespace {

// The whole file, one consistent state of the database read in one transaction; false (after a
// message) when the database cannot be read or a line would not open.
bool ComposerFichier(FireBEmbed* base, std::string& contenu) {
  if (!base->Connecte) return false;
  TPorteeTransaction portee(base);
  if (!portee.Active()) return false;
  TColonnesConfiguration colonnes;
  if (!LireColonnesConfiguration(base, colonnes)) return false;
  try {
    if (const std::optional<std::string> illisible =
            ComposerProjet(base->BaseDonnees, base->Transaction, colonnes, contenu)) {
      AfficherMessage(*illisible, TIcone::Erreur);
      return false;
    }
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
  return portee.Valider();
}

}  // namespace

bool SauverFichierProjet(FireBEmbed* base, const std::string& fichier) {
  EcrireDateModification(base);
  std::string contenu;
  if (!ComposerFichier(base, contenu)) return false;
  if (const std::optional<std::string> echec = EcrireProjet(fichier, contenu)) {
    AfficherMessage(*echec, TIcone::Erreur);
    return false;
  }
  base->ConfigSauvee = true;
  return true;
}
