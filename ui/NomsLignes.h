#pragma once
// How the messages about a configuration's rows name a row: by what the user knows of it, its
// kind and number, then each parent up to its panel ("Zone 600 de l'ECS 1"), and its id in
// parentheses for whoever edits the file.
#include <cstddef>
#include <string>
#include <unordered_map>

struct TConfigurationLue;

class TNomsLignes {
 public:
  explicit TNomsLignes(const TConfigurationLue& lignes);
  // "Fonction 33 du rack 2 du CMSI 1 (identifiant 412)"; a row that is not there names its id only.
  std::string Nom(int id) const;

 private:
  // "Rack 2" for the row itself; "du rack 2" for a parent.
  std::string Designation(std::size_t index, bool parent) const;

  const TConfigurationLue& Lignes;
  std::unordered_map<int, std::size_t> ParId;
};
