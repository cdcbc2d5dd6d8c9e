/*
 * Checks whether a text can be stored, warning the user when it cannot, and turns a text into a
 * quoted SQL literal.
 */
#include "database/TexteSql.h"

#include "platform/Interaction.h"

bool TexteAdmis(const std::string& texte) {
  return texte.find_first_of(";|\"\r\n") == std::string::npos;
}

bool VerifierTexte(const std::string& texte) {
  if (TexteAdmis(texte)) return true;
  AfficherMessage("Le texte \"" + texte +
                      "\" ne peut pas être enregistré : les caractères ; | \" et les retours à la "
                      "ligne sont interdits.",
                  TIcone::Avertissement);
  return false;
}

std::string TexteSql(const std::string& texte) {
  std::string resultat = "'";
  for (char c : texte) {
    resultat.push_back(c);
    // Each quote is written twice: "l'a" gives 'l''a'.
    if (c == '\'') resultat.push_back('\'');
  }
  resultat.push_back('\'');
  return resultat;
}
