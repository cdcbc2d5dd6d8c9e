#pragma once
// The whole configuration as the rebuild of the tree needs it, each table read once in one
// statement: the node rows, the function types, the channels with their mode, the module display
// numbers, the panels' options and ports and the link rows. Runs in the caller's transaction scope when
// there is one.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/Enregistrements.h"

class FireBEmbed;

struct TNoeudLu {
  int Id = 0;
  int Parent = 0;
  int Numero = 0;
  int Type = 0;  // TIdTypeAdresse
  int Modbus = 0;
  std::string Libelle;
};

// A channel's row with what its mode says; Mode is the mode's id, -1 when the mode has no row
// (EntreeSortie then empty).
struct TVoieLue {
  int IdMode = 0;
  int Mode = -1;
  std::string ModeSortie;
  std::string EntreeSortie;
};

// A function's or UGA's type and delay (the delay decides a UGA's conformity).
struct TFonctionLue {
  int Type = 0;  // IDTypeFonction
  int Temporisation = 0;
};

struct TLienLu {
  int Maitre = 0;
  int Esclave = 0;
  int Proprietes = 0;
};

struct TConfigurationLue {
  // In the database's order; the children of each parent as indexes into Noeuds, in that order.
  std::vector<TNoeudLu> Noeuds;
  std::unordered_map<int, std::vector<std::size_t>> Enfants;
  // A table that could not be read (its message shown) is left out: nothing.
  std::optional<std::unordered_map<int, TFonctionLue>> Fonctions;  // by IDFonction
  std::optional<std::unordered_map<int, TVoieLue>> Voies;     // by IDVoieTrans
  std::optional<std::unordered_map<int, int>> NumerosKOVA;    // IDKOVA -> NumKOVA
  std::optional<std::unordered_map<int, TInfoCMSI>> Centrales;  // by IdCMSI (MODBUS not filled)
  std::optional<std::unordered_map<int, int>> PortsECS;         // IdECS -> NumPort
  // Each link row, in the database's order.
  std::vector<TLienLu> Liens;
  // The information row; nothing when it could not be read.
  std::optional<TInfoBase> Info;

  const std::vector<std::size_t>& EnfantsDe(int parent) const;
};

// Each read that fails shows the database's message once; the others are still read.
TConfigurationLue LireConfiguration(FireBEmbed* base);
// The node rows and the link rows alone, in the database's order, a database error passing to
// the caller.
std::vector<TNoeudLu> LireLignesNoeuds(FireBEmbed* base);
std::vector<TLienLu> LireLignesLiens(FireBEmbed* base);
