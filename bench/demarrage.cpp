// What a start costs before its first window, on the database of the largest installation: the
// session's start on the file the program left at its last close (known as its own), and on a
// file it does not know (a session stopped without its end: its tables are looked for in a copy
// in the temporary folder first). The database may be grown to a given size first, its pages
// left allocated as a long-used database's are.
//   bench-demarrage [runs] [megabytes]   (best of the runs, 3 by default)
// Meant for a Release build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "bench/commun/EnvironnementBanc.h"
#include "bench/commun/InstallationMaximale.h"
#include "ui/TForm1.h"

namespace {

namespace fs = std::filesystem;

// The start on a file known as the program's: its attach and reads, and nothing of the copy.
constexpr double But = 0.1;  // seconds

// Grows the database file to about that size: a table filled, then dropped.
bool Grossir(const fs::path& fichier, std::uintmax_t octets) {
  auto base = std::make_shared<fb::Database>(fichier.string(), "SYSDBA", "plumbview");
  try {
    base->Connect();
    auto transaction = std::make_shared<fb::Transaction>(base);
    transaction->Start();
    fb::Statement(base, transaction).Execute("CREATE TABLE REMPLISSAGE (T VARCHAR(8000));");
    transaction->Commit();
    transaction->Start();
    {
      fb::Statement ajout(base, transaction);
      ajout.Prepare("INSERT INTO REMPLISSAGE VALUES (?);");
      // Bytes without runs, which the engine would store compressed.
      std::string hasard(16000, ' ');
      std::mt19937 generateur(49);
      for (char& c : hasard) c = static_cast<char>('a' + generateur() % 26);
      for (std::uintmax_t ecrits = 0, i = 0; ecrits < octets; ecrits += 8000, ++i)
        ajout.Run({hasard.substr(i % 8000, 8000)});
    }
    transaction->Commit();
    transaction->Start();
    fb::Statement(base, transaction).Execute("DROP TABLE REMPLISSAGE;");
    transaction->Commit();
    base->Disconnect();
    return true;
  } catch (const fb::Error& erreur) {
    std::fprintf(stderr, "the database could not be grown: %s\n", erreur.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::uintmax_t megaoctets = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 0;
  TEnvironnementBanc environnement(argc, argv);
  if (!environnement.Session().Connecte) return 1;
  const fs::path fichier = environnement.Dossier() / NomBaseConfiguration;
  {
    TForm1 fenetre;
    Form1 = &fenetre;
    const TTailleInstallation taille = ConstruireInstallationMaximale();
    std::printf("maximal installation: %d nodes, %d links\n", taille.Noeuds, taille.Liens);
    Form1 = nullptr;
  }
  environnement.FermerSession();
  if (megaoctets > 0 && !Grossir(fichier, megaoctets << 20)) return 1;
  std::printf("database: %.1f MB\n", static_cast<double>(fs::file_size(fichier)) / (1 << 20));

  auto fiche = fichier;
  fiche += ".identite";
  double connue = 1e9, inconnue = 1e9;
  int code = 0;
  for (int essai = 0; essai < essais && code == 0; ++essai) {
    // The last close left the file known; then its record goes, as a stopped session leaves it.
    environnement.OuvrirSession();
    environnement.FermerSession();
    connue = std::min(connue, Chronometrer([&] { environnement.OuvrirSession(); }));
    if (!environnement.Session().Connecte) code = 1;
    environnement.FermerSession();
    fs::remove(fiche);
    inconnue = std::min(inconnue, Chronometrer([&] { environnement.OuvrirSession(); }));
    if (!environnement.Session().Connecte) code = 1;
    environnement.FermerSession();
  }
  environnement.OuvrirSession();
  if (code != 0) {
    std::printf("a start did not connect\n");
    return code;
  }
  std::printf("best of %d runs\n", essais);
#ifndef NDEBUG
  std::printf("(built without optimisation: build with -DCMAKE_BUILD_TYPE=Release)\n");
#endif
  std::printf("%-44s %8.3f s  (goal %.1f s at most: %s)\n", "start on the file left at the close",
              connue, But, connue <= But ? "met" : "MISSED");
  std::printf("%-44s %8.3f s\n", "start on a file it does not know", inconnue);
  return connue <= But ? 0 : 2;
}
