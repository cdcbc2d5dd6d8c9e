#include "model/EnregistrementsImage.h"

#include <algorithm>

#include "platform/Fichiers.h"
#include "transfer/fichier/TFichier.h"

void SignalerEchecEcriture(const TFichier& fichier, TMessagesCompil& messages) {
  if (!fichier.Echec()) return;
  const std::string ligne = "Écriture impossible : " + AnsiDepuisChemin(fichier.LireChemin());
  if (std::find(messages.begin(), messages.end(), ligne) == messages.end())
    messages.push_back(ligne);
}

void SignalerHorsTable(const std::string& nom, int adresse, int nbAdresses,
                       TMessagesCompil& messages, const std::string& lieu) {
  messages.push_back(nom + " : adresse JBUS " + std::to_string(adresse) +
                     " hors de la table (1 à " + std::to_string(nbAdresses - 1) + ")" + lieu);
}
