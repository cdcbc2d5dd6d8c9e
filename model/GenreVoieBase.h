#pragma once
// The kind of a channel as its database row gives it: its mode's direction ("entree", "sortie",
// "commande", "systeme"), its output mode text and its mode number. A value left empty keeps what
// the channel had.
#include <optional>
#include <string>

#include "model/TVoieTrans.h"

struct TGenreVoieBase {
  std::optional<TGenreVoie> Genre;
  std::optional<int> ModeSortie;
  std::optional<TSousTypeVoie> SousType;
};

TGenreVoieBase GenreVoieBase(const std::string& entreeSortie, const std::string& modeSortie,
                             int mode);
