#pragma once
// The one session on the configuration database and the primitives through which every SQL text
// of the program runs. The primitives never let a database error escape: its text is shown in a
// message box and a fixed failure value is returned.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Interaction.h"
#include "platform/firebird/Firebird.h"

class TListe;
class TVerrouExclusif;

// How far the creation of a database has gone: statements run, out of how many. Read from
// another thread while the creation runs.
struct TAvancement {
  std::atomic<int> Fait{0};
  std::atomic<int> Total{0};
};

// How a start runs the creation of its database when the folder has none (it takes seconds):
// given the creation and its progress, it runs it and returns once it has ended, letting the
// creation's error pass.
using TPendantCreation =
    std::function<void(const std::function<void()>& creation, const TAvancement& avancement)>;

class FireBEmbed {
 public:
  // Claims the program folder for the whole session (one program at a time works there, an
  // open's swap of the database included; a start never goes on without it), then connects to
  // the database file, creating it from the schema when it does not exist yet; the file is
  // written through to the disk, whatever way it was left in. A creation runs through
  // pendantCreation when one is given, else there and then. A file this program did not leave at
  // the end of its last session is first examined for the program's tables (on a copy when one
  // can be made): a Firebird database that is not the program's is told, and never written
  // through. The session's end records the file it leaves as the program's own.
  explicit FireBEmbed(const std::filesystem::path& fichier,
                      const TPendantCreation& pendantCreation = {});
  // Connects to a database file known sound (an open's fresh copy): nothing is checked, created
  // or told, the engine's error passes to the caller.
  struct Attachement {};
  FireBEmbed(const std::filesystem::path& fichier, Attachement);
  ~FireBEmbed();
  FireBEmbed(const FireBEmbed&) = delete;
  FireBEmbed& operator=(const FireBEmbed&) = delete;

  std::shared_ptr<fb::Database> BaseDonnees;
  // The write transaction: each command outside a scope starts and commits it; a scope
  // (TPorteeTransaction) holds it started for everything run inside.
  std::shared_ptr<fb::Transaction> Transaction;
  // Read only, read committed: each read outside a scope starts and commits it, which costs the
  // engine no write.
  std::shared_ptr<fb::Transaction> TransactionLecture;
  std::shared_ptr<fb::Statement> Requete;
  // The program folder's claim, held until the session ends (none for an open's copy).
  std::unique_ptr<TVerrouExclusif> Verrou;
  char Tampon[512] = {};
  int BaseModbusFonction = 0;
  int BaseModbusVoie = 0;
  int BaseModbusSousAdresse = 0;
  int Colonne11 = 0;
  int Colonne12 = 0;
  bool Connecte = false;
  // Set when a fatal error of the engine ended the session after it had connected: the user was
  // told once, the database let go, and Connecte is false.
  bool Perdue = false;
  // Installed by the window for its light: the session has just been lost.
  std::function<void()> SessionPerdue;
  // Whether the configuration was saved since it was loaded: cleared by every write, set by a
  // successful save and by the rebuild of the tree.
  bool ConfigSauvee = true;
  // Installed by the window for its caption: the project file an open has just loaded, empty
  // when the empty configuration stands in its place.
  std::function<void(const std::string& fichier)> FichierOuvert;

  // The scopes open (TPorteeTransaction), the outermost first.
  int Portees = 0;
  bool DansUnePortee() const { return Portees > 0; }

  // A new statement on the session's database and write transaction; it replaces Requete.
  fb::Statement& NouvelleRequete();
  // The same on the transaction a read runs in: the scope's inside a scope, the read-only one
  // outside.
  fb::Statement& NouvelleRequeteLecture();
};

// The session of the program (never null once main() has built it; tests point it at theirs).
extern FireBEmbed* BaseConfig;

// The database file name in the program folder.
inline constexpr const char* NomBaseConfiguration = "valtoriaDB.FDB";

// What every catch of a database error does. A fatal error of the engine ends the session the
// first time: the user is told once in plain French, the session lets its database go and is no
// longer connected, so that every later operation fails at once without a box. An error of a
// session no longer connected is not shown (its loss was told); any other error is shown.
void SignalerErreurBase(FireBEmbed* base, const fb::Error& erreur, TIcone icone = TIcone::Aucune);
// The same for a caller that reports ordinary errors its own way: true (and nothing more to
// report) when the error was fatal or comes from a session no longer connected.
bool SessionPerdueSur(FireBEmbed* base, const fb::Error& erreur);

bool ExecuterSql(FireBEmbed* base, const std::string& sql);
// Runs in the transaction the caller started; neither starts nor commits it.
bool ExecuterDansTransaction(FireBEmbed* base, const std::string& sql);
int LireEntier(FireBEmbed* base, const std::string& sql);
std::string LireTexte(FireBEmbed* base, const std::string& sql);
bool LireColonnesEntieres(FireBEmbed* base, const std::string& sql, TListe* liste, int n);
int LireListeTextes(FireBEmbed* base, const std::string& sql, std::vector<std::string>& liste);
int LireListeEntiers(FireBEmbed* base, const std::string& sql, TListe* liste);
bool ListerTables(FireBEmbed* base, std::vector<std::string>& liste);

// The user tables of a database, views excluded, by their names.
inline constexpr const char* SqlTablesDeLaBase =
    "select distinct trim(RDB$RELATION_NAME) from RDB$RELATIONS where RDB$VIEW_BLR is null and "
    "coalesce(RDB$SYSTEM_FLAG, 0) = 0;";
// The same read through any attachment (a copy the session does not hold); the engine's error
// passes to the caller.
std::vector<std::string> TablesDeLaBase(const std::shared_ptr<fb::Database>& base,
                                        const std::shared_ptr<fb::Transaction>& transaction);

// The pattern of every read: start, a new statement in Requete, execute, each row handed to
// lireLigne (until it answers false, when it answers at all), close, commit. Inside a scope the
// read runs in the scope's transaction and neither starts nor commits it. Database errors pass
// to the caller, a fatal one once it has ended the session (SessionPerdueSur).
template <typename F>
void ParcourirLignes(FireBEmbed* base, const std::string& sql, F&& lireLigne) {
  try {
    const bool seule = !base->DansUnePortee();
    if (seule) base->TransactionLecture->Start();
    fb::Statement& requete = base->NouvelleRequeteLecture();
    requete.Execute(sql);
    while (requete.Fetch()) {
      if constexpr (std::is_void_v<std::invoke_result_t<F&, fb::Statement&>>) {
        lireLigne(requete);
      } else if (!lireLigne(requete)) {
        break;
      }
    }
    requete.Close();
    if (seule) base->TransactionLecture->Commit();
  } catch (const fb::Error& erreur) {
    SessionPerdueSur(base, erreur);
    throw;
  }
}

// Why the engine or the system refused a file, in words naming the place concerned (the file, or
// the folder to write in; the engine's lock folder by its own name); any other error keeps its
// own text.
QString RaisonRefus(fb::Error::Cause cause, const QString& lieu, const std::string& verrous,
                    const QString& texte);

// The engine's error as the user reads it: a refusal of the system while the database is written
// (a full disk, no rights, a read-only or failing disk) in French, naming the database's folder;
// any other error in the engine's own words.
QString TexteErreurBase(const FireBEmbed* base, const fb::Error& erreur);

// What a creation makes: the configuration database (the program's first run, the build's fresh
// database); or the empty model an open copies to load a file into, the schema alone without its
// rows and carrying the schema's fingerprint, set to be written into the system's cache (the open
// flushes its copy whole); or that model made again in place of one found unsound.
enum class TBaseACreer { Configuration, Modele, ModeleRefait };

// Creates a database file holding the configuration schema, unless another process made it
// meanwhile (a model made again replaces the file all the same). One process at a time works in
// the file's folder: the creation holds the folder's claim for its time, unless the caller holds
// it already (a session's open, dossierTenu); false when another process still held it after a
// while. It is built under a name of its
// own, written through to the disk, and renamed once on the disk. The engine's and the system's
// errors pass to the caller, naming the file and never the name it was built under; a creation
// that fails leaves nothing behind.
bool CreerBaseConfiguration(const std::filesystem::path& fichier,
                            TBaseACreer quoi = TBaseACreer::Configuration,
                            const TVerrouExclusif* dossierTenu = nullptr);
