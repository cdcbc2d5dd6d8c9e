/*
 * Turns three compile findings into lines of the compile's messages: a file that could not be
 * written, a MODBUS address outside its lookup table, and links from an object to items of another
 * panel. These functions only append lines; none writes a table or a file.
 */
#include "model/EnregistrementsImage.h"

#include <algorithm>

#include "model/LiensScenario.h"
#include "model/TVoieTrans.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "transfer/fichier/TFichier.h"

void SignalerEchecEcriture(const TFichier& fichier, TMessagesCompil& messages) {
  if (!fichier.Echec()) return;
  std::string ligne = "Écriture impossible : " + AnsiDepuisChemin(fichier.LireChemin());
  // An error code of 0 gives the path alone, with no reason.
  if (fichier.LireErreur() != 0)
    ligne += " : " + VersAnsi(RaisonEcriture(fichier.LireErreur(), fichier.LireChemin(),
                                             TLien::Remplacer));
  // A file failing on many records is reported once, because the same line is never appended
  // twice.
  if (std::find(messages.begin(), messages.end(), ligne) == messages.end())
    messages.push_back(ligne);
}

void SignalerHorsTable(const std::string& nom, int adresse, int nbAdresses,
                       TMessagesCompil& messages, const std::string& lieu) {
  // The range shown stops at nbAdresses - 1: with 292 it reads "1 à 291", matching 0 < a < 292.
  messages.push_back(nom + " : adresse JBUS " + std::to_string(adresse) +
                     " hors de la table (1 à " + std::to_string(nbAdresses - 1) + ")" + lieu);
}

namespace {

std::string NomCentrale(const TAdresse& objet) {
  const TAdresse* centrale = objet.LireCentrale();
  // An object without a panel is named by an empty string.
  return centrale ? centrale->Intitule + std::to_string(centrale->Numero) : std::string();
}

}  // namespace

void SignalerLiensAutreCentrale(TAdresse& objet, TMessagesCompil& messages) {
  for (const TLienVoie& lien : LiensVoieHorsDe(objet, objet.LireCentrale())) {
    const TVoieTrans& voie = *lien.Voie;
    const TAdresse& item = *lien.Item;
    // The channel is named by its own number and bus place, the item by its display number.
    messages.push_back(voie.NomCompil() + voie.LieuCompil() + " du " + NomCentrale(voie) +
                       " liée à " + item.Intitule + std::to_string(item.NumeroAffiche) + " du " +
                       NomCentrale(item) + " : lien ignoré");
  }
}
