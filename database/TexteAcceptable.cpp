#include "database/TexteAcceptable.h"

#include <string>

#include "platform/Interaction.h"

bool TexteAcceptable(std::string_view texte) {
  return texte.find_first_of(";|\"\r\n") == std::string_view::npos;
}

void SignalerTexteRefuse() {
  AfficherMessage(std::string("Les caractères ; | \" et les retours à la ligne ne sont pas admis "
                              "dans un libellé, un nom ou un code.\nLa modification n'est pas "
                              "enregistrée."),
                  TIcone::Avertissement);
}

bool ControlerTextes(std::initializer_list<std::string_view> textes) {
  for (std::string_view texte : textes) {
    if (!TexteAcceptable(texte)) {
      SignalerTexteRefuse();
      return false;
    }
  }
  return true;
}
