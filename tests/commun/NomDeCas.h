#pragma once
// Names of table-driven test cases: the case's own words, each character that a test name cannot
// hold turned into '_'.
#include <cctype>
#include <string>

inline std::string NomDeCas(std::string nom) {
  for (char& c : nom)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return nom;
}
