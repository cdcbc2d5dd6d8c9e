/*
 * Joins the first items, fetched by callback, each after a line break, then counts the rest.
 */
#include "platform/LignesNommees.h"

namespace {

constexpr std::size_t Nommees = 20;

}  // namespace

std::string LignesNommees(std::size_t nombre,
                          const std::function<std::string(std::size_t)>& ligne) {
  std::string lignes;
  for (std::size_t i = 0; i < nombre && i < Nommees; ++i) lignes += "\n" + ligne(i);
  // With 25 items: 20 lines, then "et 5 autres.".
  if (nombre > Nommees) lignes += "\net " + std::to_string(nombre - Nommees) + " autres.";
  return lignes;
}
