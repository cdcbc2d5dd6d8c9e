#pragma once
// Some callers hold row ids as decimal texts (grid cells); an id reaches a statement only as an
// integer, never as the caller's text.
#include <optional>
#include <string_view>

// The id written in decimal (an optional minus sign and digits, nothing else); empty otherwise.
std::optional<int> IdentifiantDepuisTexte(std::string_view texte);
