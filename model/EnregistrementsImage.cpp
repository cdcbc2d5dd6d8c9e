#include "model/EnregistrementsImage.h"

#include <algorithm>

#include "platform/Fichiers.h"
#include "transfer/fichier/TFichier.h"

int PositionCompil(const TListeCompil& liste, const TAdresse* objet) {
  const auto place = std::find(liste.begin(), liste.end(), objet);
  return place == liste.end() ? 0 : static_cast<int>(place - liste.begin()) + 1;
}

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
