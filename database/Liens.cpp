/*
 * Builds each matricage statement by pasting its integer arguments into the SQL text and hands it
 * to Ecrire. The integers go through std::to_string, so only digits and a minus sign reach the
 * text.
 */
#include "database/Liens.h"

#include <string>

#include "database/Ecriture.h"

bool EcrireProprietesLien(FireBEmbed* base, int maitre, int esclave, int proprietes) {
  return Ecrire(base, "UPDATE matricage SET PROPERTIES = " + std::to_string(proprietes) +
                          " WHERE ADRESSEMAITRE = " + std::to_string(maitre) +
                          " AND ADRESSEESCLAVE = " + std::to_string(esclave) + ";");
}

void InsererLien(FireBEmbed* base, int maitre, int esclave, int proprietes) {
  // Inserts by position, so the values must follow the table's column order of master, slave and
  // properties, and the two ids are written quoted.
  Ecrire(base, "INSERT INTO matricage VALUES ('" + std::to_string(maitre) + "','" +
                   std::to_string(esclave) + "'," + std::to_string(proprietes) + ");");
}

void SupprimerLien(FireBEmbed* base, int maitre, int esclave) {
  Ecrire(base, "DELETE FROM matricage WHERE matricage.AdresseMaitre=" + std::to_string(maitre) +
                   " AND matricage.AdresseEsclave=" + std::to_string(esclave) + ";");
}

void SupprimerLiensEsclave(FireBEmbed* base, int idAdresse) {
  Ecrire(base,
         "DELETE FROM matricage WHERE matricage.AdresseEsclave=" + std::to_string(idAdresse) + ";");
}
