/*
 * Names rows of a read configuration for messages. The constructor indexes each row by its id.
 * Designation names one row by its kind and number, and Nom chains that name with those of its
 * parents, following parent ids through the index. The object keeps only a reference to the
 * configuration, which must outlive it.
 */
#include "ui/NomsLignes.h"

#include "database/LectureConfiguration.h"
#include "database/TIdTypeAdresse.h"
#include "database/TypesFonction.h"

namespace {

// Far more parents than any row has (a sub-address is five levels under the top).
constexpr int ParentsMax = 8;

struct TGenre {
  const char* Nom;     // "Zone"
  const char* Parent;  // "de la zone"
};

// The kinds the user meets in the tree; nullptr for a type no object is made of.
const TGenre* Genre(int type, bool uga) {
  static const TGenre cmsi{"CMSI", "du CMSI"}, ecs{"ECS", "de l'ECS"}, rack{"Rack", "du rack"},
      bus{"Bus", "du bus"}, module{"Module", "du module"}, voie{"Voie", "de la voie"},
      fonction{"Fonction", "de la fonction"}, ugaGenre{"UGA", "de l'UGA"},
      zone{"Zone", "de la zone"}, sousAdresse{"Sous-adresse", "de la sous-adresse"},
      nemro{"Nemro-LCD", "du Nemro-LCD"};
  switch (type) {
    case itaCMSI: return &cmsi;
    case itaECS: return &ecs;
    case itaRack: return &rack;
    case itaBus: return &bus;
    case itaKOVA: return &module;
    case itaVoie: return &voie;
    case itaFonction: return uga ? &ugaGenre : &fonction;
    case itaZone: return &zone;
    case itaSousAdresse: return &sousAdresse;
    case itaNemro: return &nemro;
    default: return nullptr;
  }
}

}  // namespace

TNomsLignes::TNomsLignes(const TConfigurationLue& lignes) : Lignes(lignes) {
  // When two rows share an id, the first one is kept, since emplace leaves an existing key
  // untouched.
  for (std::size_t i = 0; i < lignes.Noeuds.size(); ++i) ParId.emplace(lignes.Noeuds[i].Id, i);
}

std::string TNomsLignes::Designation(std::size_t index, bool parent) const {
  const TNoeudLu& ligne = Lignes.Noeuds[index];
  const std::string numero = std::to_string(ligne.Numero);
  bool uga = false;
  // A function row is named UGA only when the configuration has a function table that lists it
  // with the UGA type.
  if (ligne.Type == itaFonction && Lignes.Fonctions) {
    const auto fonction = Lignes.Fonctions->find(ligne.Id);
    uga = fonction != Lignes.Fonctions->end() && fonction->second.Type == itfUGA;
  }
  if (const TGenre* genre = Genre(ligne.Type, uga))
    return std::string(parent ? genre->Parent : genre->Nom) + " " + numero;
  // A type with no kind is still named with its raw type number, for example "Élément 7 de type
  // 42".
  return std::string(parent ? "de l'élément " : "Élément ") + numero + " de type " +
         std::to_string(ligne.Type);
}

std::string TNomsLignes::Nom(int id) const {
  const std::string identifiant = "(identifiant " + std::to_string(id) + ")";
  const auto trouve = ParId.find(id);
  // An unknown id 5 gives "Ligne (identifiant 5)".
  if (trouve == ParId.end()) return "Ligne " + identifiant;
  std::string nom = Designation(trouve->second, false);
  int parent = Lignes.Noeuds[trouve->second].Parent;
  // The walk stops after ParentsMax levels, when a parent id equals the row's own id, or when a
  // parent is missing, so a cycle of parents cannot make it run forever.
  for (int niveau = 0; niveau < ParentsMax && parent != id; ++niveau) {
    const auto suivant = ParId.find(parent);
    if (suivant == ParId.end()) break;
    nom += " " + Designation(suivant->second, true);
    parent = Lignes.Noeuds[suivant->second].Parent;
  }
  return nom + " " + identifiant;
}
