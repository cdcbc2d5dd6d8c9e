// Writes the empty configuration "000.sql" from a freshly created database, with our own writer,
// so the shipped script always matches the schema and carries a right CRC line (a build step).
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

#include "database/FichierProjet.h"
#include "platform/Demarrage.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"

int main(int argc, char** argv) {
  PreparerProcessus();
  if (argc != 2) {
    std::fprintf(stderr, "usage: ecrire-vide OUTPUT_FILE\n");
    return 2;
  }
  QTemporaryDir dossier(
      QString::fromStdString((DossierTemporaire() / "ecrire-vide-XXXXXX").string()));
  if (!dossier.isValid()) {
    std::fprintf(stderr, "ecrire-vide: no temporary folder\n");
    return 1;
  }
  bool ecrit = false;
  {
    FireBEmbed base(std::filesystem::path(dossier.path().toStdString()) / NomBaseConfiguration);
    if (base.Connecte)
      ecrit = SauverFichierProjet(&base, AnsiDepuisChemin(std::filesystem::path(argv[1])));
  }
  if (!ecrit) {
    std::fprintf(stderr, "ecrire-vide: %s not written\n", argv[1]);
    return 1;
  }
  return 0;
}
