/*
 * Checks texts for the characters a project file cannot hold, and warns the user through a message
 * box naming the first refused text.
 */
#include "database/TexteAcceptable.h"

#include <string>

#include "platform/Interaction.h"

bool TexteAcceptable(std::string_view texte) {
  return texte.find_first_of(";|\"\r\n") == std::string_view::npos;
}

void SignalerTexteRefuse(std::string_view texte) {
  AfficherMessage("Le texte \"" + std::string(texte) +
                      "\" ne peut pas être enregistré : les caractères ; | \" et les retours à la "
                      "ligne sont interdits.",
                  TIcone::Avertissement);
}

bool ControlerTextes(std::initializer_list<std::string_view> textes) {
  // Stops at the first refused text, so at most one message shows.
  for (std::string_view texte : textes) {
    if (!TexteAcceptable(texte)) {
      SignalerTexteRefuse(texte);
      return false;
    }
  }
  return true;
}
