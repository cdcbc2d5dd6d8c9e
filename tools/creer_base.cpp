// Leaves a fresh configuration database in the given folder, and beside it the empty model an
// open copies (a build step: the templates of the tests, and the program's model).
#include <cstdio>
#include <filesystem>

#include "database/BaseNeuve.h"
#include "database/FireBEmbed.h"
#include "platform/Demarrage.h"

int main(int argc, char** argv) {
  PreparerProcessus();
  if (argc != 2) {
    std::fprintf(stderr, "usage: creer-base FOLDER\n");
    return 2;
  }
  const std::filesystem::path fichier = std::filesystem::path(argv[1]) / NomBaseConfiguration;
  try {
    std::filesystem::remove(fichier);
    std::filesystem::remove(ModeleBaseNeuve(fichier));
    if (!CreerBaseConfiguration(fichier) ||
        !CreerBaseConfiguration(ModeleBaseNeuve(fichier), TBaseACreer::Modele)) {
      std::fprintf(stderr, "creer-base: another process is creating %s\n", fichier.c_str());
      return 1;
    }
  } catch (const std::exception& erreur) {
    std::fprintf(stderr, "creer-base: %s\n", erreur.what());
    return 1;
  }
  return 0;
}
