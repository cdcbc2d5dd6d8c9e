#pragma once
// What a panel's compile says of the other panels of the network: for a CMSI the sections
// "CompileScenarioExterne" (its items' mirror partners in other panels) and "CompileConfigReseau"
// (the other panels and the link flags towards each), with the panel-to-panel rows of matricage
// they record; for an ECS the network text file.
#include <filesystem>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/ListeCompil.h"

class TAdresse;
class TCMSI;
class TECS;
class TFichier;
class TLecturesImage;

// The number a panel goes by in the network tables: a CMSI's is raised by 32.
int NumeroReseau(const TAdresse& centrale);

// The other panels in the order of the panel's network table: the panels of its own kind
// numbered above it, then every panel of the other kind, then those of its kind numbered below
// it, each group by number.
std::vector<TAdresse*> AutresCentrales(const TAdresse* centrale);

// Orders remote nodes by the MODBUS address of their panel, then by their own: -1, 1 or 0.
// Each node's two addresses are read once.
class TComparerProprietaireNumero {
 public:
  int operator()(const TAdresse* a, const TAdresse* b);

 private:
  const std::pair<int, int>& Cle(const TAdresse* noeud);
  std::unordered_map<const TAdresse*, std::pair<int, int>> Cles;
};

// The row (CMSI, ECS) once the ECS's nbZones zones are compiled: as many writes of the row as
// zones, each inserting it with 1 when missing and OR-ing 0x11 into it otherwise, come to one.
void EcrireLienZones(const TCMSI& cmsi, const TAdresse& ecs, int nbZones);

// The remote links of a compile: the remote nodes, and for each the 1-based positions in the
// compile list of the items that count it as a remote link, in compile order.
struct TLiensDistants {
  TListeCompil Noeuds;
  std::unordered_map<const TAdresse*, std::vector<int>> Detenteurs;
};

// One 12-byte entry per remote link, node by node in the order of Noeuds (sorted already), then
// holder by holder, each with the link row towards the node's panel written before its first
// entry; each entry's 4-byte entry appended to "CompileScenario" at offsetScenario, which moves
// past it.
void EcrireScenarioExterne(const TCMSI& cmsi, const TLiensDistants& distants,
                           const TListeCompil& compil, TFichier& externe, TFichier& scenario,
                           int& offsetScenario);

// The 10-byte header and a 5-byte record per other panel, the link flags stored back into the
// rows. offsetPanneaux is the image offset of the first panel record. The rows between panels are
// read as the compile left them; those of the racks as the compile found them.
void EcrireConfigReseau(const TCMSI& cmsi, TFichier& fichier, int offsetPanneaux,
                        const TLecturesImage& lectures);

// The ECS's network file in the folder, replacing any earlier one: 0, or the system's error number
// when it could not be written. Reads only.
int EcrireReseauECS(const TECS& ecs, const std::filesystem::path& dossier);
// Its name: "CompilECSn" and the ECS's number, ".net".
std::filesystem::path FichierReseauECS(const TECS& ecs, const std::filesystem::path& dossier);
