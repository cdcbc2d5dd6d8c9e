#pragma once
// Assignment lists for the generic updates ("Duree = 0, Libelle = 'l''entrée'"). Column names
// are the program's own literals (checked at compile time); every text value goes through
// ValeurSql, so no caller text ever becomes SQL.
#include <optional>
#include <string>
#include <string_view>

// A column name written in the program.
class TColonne {
 public:
  consteval TColonne(const char* nom) : Nom(nom) {}
  const char* const Nom;
};

class TAffectations {
 public:
  TAffectations& Entier(TColonne colonne, int valeur);
  TAffectations& Texte(TColonne colonne, std::string_view valeur);

  // The list as it goes after SET.
  const std::string& Liste() const { return ListeSql; }
  // The first text value that a project file could not hold (TexteAcceptable), if any.
  const std::optional<std::string>& TexteRefuse() const { return Refuse; }

 private:
  void Colonne(TColonne colonne);

  std::string ListeSql;
  std::optional<std::string> Refuse;
};
