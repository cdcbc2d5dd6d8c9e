#pragma once
// Who may open a device file: what a user is told when a port or the USB panel is refused.
#include <filesystem>
#include <string>

struct TDroitsPeripherique {
  std::filesystem::path Chemin;   // the device itself, links followed
  std::string Groupe;             // the name of the group that owns it; empty when unknown
  bool GroupeLitEtEcrit = false;  // that group may read and write it
};

TDroitsPeripherique DroitsPeripherique(const std::filesystem::path& chemin);

// The login name the program runs under ("$USER" when the system does not know it).
std::string NomUtilisateur();
