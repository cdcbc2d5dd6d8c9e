// Open and save of a maximal installation's project file, against isql-fb running the same
// INSERT statements in one transaction on a copy of the same database.
//   bench-projet [runs]
// Meant for a Release build: isql-fb is optimised, and so must our side be for a fair ratio.
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Crc.h"
#include "database/FichierProjet.h"
#include "database/TablesProjet.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// Boxes go to the terminal: a benchmark has no one to answer them.
class TInteractionTerminal final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons, TIcone, const QString&) override {
    std::cerr << "message: " << texte.toStdString() << "\n";
    return TReponse::Ok;
  }
  std::optional<QString> FichierAOuvrir(const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> FichierAEnregistrer(const QString&, const QString&, const QString&,
                                             int*) override {
    return std::nullopt;
  }
  int Montrer(QDialog&) override { return 0; }
  bool ChoisirImprimante(QPrinter&) override { return false; }
  void Glisser(QDrag&) override {}
};

std::string N(int valeur) { return std::to_string(valeur); }

// The rows of the maximal installation, table by table, as the dump views write them.
struct TInstallation {
  std::vector<std::string> Adresse, Cmsi, Fonction, VoieTrans, Ecs, Zone, Matricage, Nemro, Kova;
  int Suivant = 100;

  int Noeud(int parent, int numero, int type, const std::string& libelle, int modbus) {
    const int id = Suivant++;
    Adresse.push_back("INSERT INTO adresse (IDAdresse, Parent, Adresse, IdType, Libelle, MODBUS) "
                      "VALUES (" + N(id) + ", " + N(parent) + ", " + N(numero) + ", " +
                      N(type) + ", '" + libelle + "', " + N(modbus) + ");");
    return id;
  }
  void Lien(int maitre, int esclave, int proprietes) {
    Matricage.push_back("INSERT INTO matricage (AdresseMaitre, AdresseEsclave, PROPERTIES) "
                        "VALUES (" + N(maitre) + ", " + N(esclave) + ", " + N(proprietes) + ");");
  }
};

TInstallation Maximale() {
  TInstallation m;
  std::vector<int> fonctions, zones, entrees;
  std::vector<std::vector<int>> zonesParEcs;
  for (int e = 1; e <= 10; ++e) {
    const int ecs = m.Noeud(0, e, 3, "ECS " + N(e), 10 + e);
    m.Ecs.push_back("INSERT INTO ecs (IdECS, NumPort) VALUES (" + N(ecs) + ", " + N(e) + ");");
    zonesParEcs.emplace_back();
    for (int z = 1; z <= 512; ++z) {
      const int zone = m.Noeud(ecs, z, 9, "Zone d''\xE9tage " + N(z), 0);
      m.Zone.push_back("INSERT INTO zone (IdZone, Tempo, NoBlocage) VALUES (" + N(zone) +
                       ", " + N(z % 2) + ", 0);");
      zones.push_back(zone);
      zonesParEcs.back().push_back(zone);
    }
  }
  for (int c = 1; c <= 5; ++c) {
    const int cmsi = m.Noeud(0, c, 2, "CMSI " + N(c), 1 + c);
    m.Cmsi.push_back("INSERT INTO cmsi (IdCMSI, Sortie12, BlocETEhiver, CodNiv2, CodNiv3, "
                     "OptionLogo, ImageLogo, MaskDgt, MaskAno) VALUES (" + N(cmsi) +
                     ", 0, 1, 'ABCD', 'DCBA', 0, '', 0, 0);");
    int modbus = 1;
    for (int b = 1; b <= 4; ++b) {
      const int bus = m.Noeud(cmsi, b, 5, "Bus " + N(b), 0);
      int sousAdresses = 0;
      for (int k = 1; k <= 32; ++k) {
        const int module = m.Noeud(bus, k, 6, "Module " + N(k) + " 50%", 0);
        m.Kova.push_back("INSERT INTO KOVA (IDKOVA, NumKOVA) VALUES (" + N(module) + ", " +
                         N(k + 100 * b) + ");");
        for (int v = 1; v <= 5; ++v) {
          const int voie = m.Noeud(module, v, 7, "Voie " + N(v), modbus++);
          // A bus carries its 128 addressed field modules, one on each of its first channels.
          const int runa = sousAdresses < 128 ? 1 : 0;
          m.VoieTrans.push_back(
              "INSERT INTO voietrans (IDVoieTrans, IdMode, TypeAdr, EntreeNO, Duree, "
              "Temporisation, Reboucle, ModeSortie, Filtrage, NbRuna, ModeConfig) VALUES (" +
              N(voie) + ", " + N(v <= 2 ? 9 : 1) + ", 'runa', 0, 10, 5, 0, 'emission', 1, " +
              N(runa) + ", 0);");
          if (runa) {
            m.Noeud(voie, 1, 10, "Sous-adresse", modbus++);
            ++sousAdresses;
          }
          if (v <= 2) entrees.push_back(voie);
        }
      }
    }
    // Rack 0 and racks 1 to 30 full: rack 1 four slots, the others thirty-two.
    for (int r = 0; r <= 30; ++r) {
      const int rack = m.Noeud(cmsi, r, 4, "Rack " + N(r), 0);
      const int places = r == 1 ? 4 : 32;
      for (int f = 1; f <= places; ++f) {
        const bool uga = r >= 2 && f % 8 == 1;
        const int fonction = m.Noeud(rack, f, 8, uga ? "UGA" : "Fonction \xB0" + N(f), modbus++);
        m.Fonction.push_back(
            "INSERT INTO fonction (IDFonction, IDTypeFonction, NumInterdiction, Synthese, "
            "Mirroir, Duree, Temporisation, ComUGA, FDO, FLAG) VALUES (" + N(fonction) + ", " +
            N(uga ? 9 : 4) + ", 0, 0, 0, 30, 0, 0, 0, 0);");
        fonctions.push_back(fonction);
      }
    }
    for (int n = 1; n <= 32; ++n) {
      const int nemro = m.Noeud(cmsi, n, 13, "R\xE9p\xE9titeur " + N(n), modbus++);
      m.Nemro.push_back("INSERT INTO Nemro (IdNemro, STOP_SON_TO_ECS, REARM_TO_ECS, "
                        "STOP_SON_TO_CMSI, REARM_TO_CMSI, ACCEPT_STOP_SON_DGT, "
                        "ACCEPT_STOP_SON_AL, BUZZ_ON_ALARM, BUZZ_ON_FAULT, BUZZ_ONLY_LOCAL_ZONE, "
                        "SHOW_UNLOCAL_FAULT, CODENIV2, CODENIV3) VALUES (" + N(nemro) +
                        ", 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 'AB', 'CD');");
      for (int z = 0; z < 16; ++z) m.Lien(nemro, zones[((c - 1) * 32 + n - 1) * 16 + z], 1);
    }
    for (const auto& ecs : zonesParEcs) m.Lien(cmsi, ecs.front() - 1, 12);
  }
  // Scenarios: every zone and every input channel drives a function.
  for (std::size_t i = 0; i < zones.size(); ++i) m.Lien(zones[i], fonctions[i % fonctions.size()], 0);
  for (std::size_t i = 0; i < entrees.size(); ++i)
    m.Lien(entrees[i], fonctions[(i * 7) % fonctions.size()], 2);
  return m;
}

// Reference rows (and the information row) as the writer dumps them from a fresh database.
std::vector<std::string> LignesReference(const std::string& octets) {
  std::vector<std::string> lignes;
  std::size_t debut = 0, fin;
  while ((fin = octets.find("\r\n", debut)) != std::string::npos) {
    std::string ligne = octets.substr(debut, fin - debut);
    debut = fin + 2;
    if (ligne.starts_with("|")) break;
    lignes.push_back(std::move(ligne));
  }
  return lignes;
}

double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

void Ecrire(const fs::path& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
}

}  // namespace

int main(int argc, char** argv) {
  const int essais = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  InstallerInteraction(std::make_unique<TInteractionTerminal>());
  QTemporaryDir temporaire;
  const fs::path dossier = temporaire.path().toStdString();
  setenv("BRENLOW_HOME", dossier.c_str(), 1);
  if (!std::getenv("FIREBIRD_LOCK")) {
    // The engine's lock files of this run, apart from every other process.
    fs::create_directories(dossier / "verrous");
    setenv("FIREBIRD_LOCK", (dossier / "verrous").c_str(), 1);
  }
  const fs::path fraiche = dossier / "fraiche.fdb";
  const fs::path base = dossier / "valtoriaDB.FDB";
  CreerBaseConfiguration(fraiche);

  // The project file of the maximal installation and the same statements as an isql script.
  std::string projet, script = "SET NAMES NONE;\n";
  {
    fs::copy_file(fraiche, base);
    FireBEmbed session(base);
    if (!session.Connecte || !SauverFichierProjet(&session, AnsiDepuisChemin(dossier / "vide.brn")))
      return 1;
  }
  const std::vector<std::string> reference =
      LignesReference(LireFichier(dossier / "vide.brn").value_or(""));
  TInstallation m = Maximale();
  std::vector<std::string> lignes = reference;
  for (auto* table : {&m.Adresse, &m.Cmsi, &m.Fonction, &m.VoieTrans, &m.Ecs, &m.Zone,
                      &m.Matricage, &m.Nemro, &m.Kova})
    lignes.insert(lignes.end(), table->begin(), table->end());
  std::uint16_t crc = 0;
  for (const std::string& ligne : lignes) {
    crc = CalculerCrcTexte(ligne, crc);
    projet += ligne + "\r\n";
  }
  projet += FormaterTexteCrc(crc) + "\r\n";
  Ecrire(dossier / "max.brn", projet);
  for (const TTableProjet& table : TablesProjet) script += std::string("DELETE FROM ") + table.Table + ";\n";
  for (const std::string& ligne : lignes) script += ligne + "\n";
  script += "COMMIT;\n";
  Ecrire(dossier / "max.sql", script);
  std::printf("maximal installation: %zu statements, %zu bytes\n", lignes.size(), projet.size());

  double ouverture = 1e9, sauvegarde = 1e9, isql = 1e9;
  for (int essai = 0; essai < essais; ++essai) {
    fs::copy_file(fraiche, base, fs::copy_options::overwrite_existing);
    {
      FireBEmbed session(base);
      auto debut = Horloge::now();
      if (!ChargerFichierProjet(&session, AnsiDepuisChemin(dossier / "max.brn"), false, "1.04")) {
        std::fprintf(stderr, "the open failed\n");
        return 1;
      }
      ouverture = std::min(ouverture, Secondes(debut));
      debut = Horloge::now();
      if (!SauverFichierProjet(&session, AnsiDepuisChemin(dossier / "sortie.brn"))) return 1;
      sauvegarde = std::min(sauvegarde, Secondes(debut));
    }
    const fs::path copie = dossier / "isql.fdb";
    fs::copy_file(fraiche, copie, fs::copy_options::overwrite_existing);
    const std::string commande = "isql-fb -q -user SYSDBA -password plumbview '" + copie.string() +
                                 "' -i '" + (dossier / "max.sql").string() + "' > '" +
                                 (dossier / "isql.log").string() + "' 2>&1";
    const auto debut = Horloge::now();
    if (std::system(commande.c_str()) != 0) {
      std::fprintf(stderr, "isql-fb failed:\n%s\n",
                   LireFichier(dossier / "isql.log").value_or("").c_str());
      return 1;
    }
    isql = std::min(isql, Secondes(debut));
  }
  if (!LireFichier(dossier / "isql.log").value_or("").empty())
    std::fprintf(stderr, "isql-fb said:\n%s\n", LireFichier(dossier / "isql.log")->c_str());
  std::printf("best of %d runs\n", essais);
#ifndef NDEBUG
  std::printf("(built without optimisation: build with -DCMAKE_BUILD_TYPE=Release to compare)\n");
#endif
  std::printf("open  (ChargerFichierProjet): %8.3f s\n", ouverture);
  std::printf("save  (SauverFichierProjet):  %8.3f s\n", sauvegarde);
  std::printf("isql-fb, same statements:     %8.3f s\n", isql);
  std::printf("open / isql-fb: %.2f (goal 1.3 at most)   save / open: %.2f (goal below 1)\n",
              ouverture / isql, sauvegarde / ouverture);
  return 0;
}
