#include "database/FireBEmbed.h"

#include <QDateTime>
#include <QStringList>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "database/BaseConnue.h"
#include "database/BaseNeuve.h"
#include "database/ScriptSql.h"
#include "database/TablesProjet.h"
#include "database/TListe.h"
#include "platform/Ansi.h"
#include "platform/Dossiers.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "platform/RaisonSysteme.h"
#include "platform/Reglages.h"
#include "platform/VerrouExclusif.h"
#include "resources/SchemaSql.h"

FireBEmbed* BaseConfig = nullptr;

namespace {

const char* const Utilisateur = "SYSDBA";

// How long a creation waits for another one of the same file (well under a second on an
// ordinary machine).
constexpr std::chrono::seconds AttenteCreation{30};
// How long a start waits for the program folder: a program that is closing lets it go in that
// time; one that runs keeps it.
constexpr std::chrono::seconds AttenteDossier{3};


// The password is a setting (never shown nor logged) whose default is the delivered database's.
std::string MotDePasse() {
  return LireReglage(QStringLiteral("MotDePasseBase")).value_or(QStringLiteral("plumbview"))
      .toStdString();
}

// The word of the names a database is made under beside its file.
constexpr std::string_view MotCreation = "creation";

// What sessions stopped in the middle of an open or of a creation left beside the database and
// its model (the folder is this session's now).
void SupprimerRestesDuDossier(const std::filesystem::path& fichier) {
  SupprimerRestes(fichier, MotCopieOuverture);
  SupprimerRestes(fichier, MotCreation);
  SupprimerRestes(ModeleBaseNeuve(fichier), MotCreation);
}

// The word of the copies the start examines in the system's temporary folder.
constexpr std::string_view MotExamen = "examen";

// Where the start examines its copies of the database, named after it.
std::filesystem::path CopieTemporaire(const std::filesystem::path& fichier) {
  return DossierTemporaire() / fichier.filename();
}

bool AvecLesTablesDuProgramme(const std::vector<std::string>& tables) {
  return std::all_of(TablesProjet.begin(), TablesProjet.end(), [&tables](const TTableProjet& table) {
    return std::find(tables.begin(), tables.end(), table.Table) != tables.end();
  });
}

// What the start learnt of a database file it did not know as its own.
struct TExamen {
  enum { AvecLesTables, SansLesTables, Illisible, SansCopie } Verdict;
  int ErreurCopie = 0;  // why no copy could be made
};

// Looks for the program's tables in a copy of the file in the system's temporary folder: the
// engine writes into every file it attaches (its bookkeeping pages, then the way it is written),
// and another program's database placed under the database's name is to be left as it was.
// Illisible when the copy cannot be read as a database (the attach of the file itself then
// tells why); SansCopie when no copy could be made (a temporary folder full or out of reach).
TExamen ExaminerUneCopie(const std::filesystem::path& fichier) {
  const std::filesystem::path copie = NomProvisoire(CopieTemporaire(fichier), MotExamen);
  if (const int erreur = CopierDansNouveauFichier(fichier, copie); erreur != 0)
    return {TExamen::SansCopie, erreur};
  std::optional<bool> avecLesTables;
  try {
    auto base = std::make_shared<fb::Database>(copie.string(), Utilisateur, MotDePasse());
    base->Connect();
    {
      auto transaction = std::make_shared<fb::Transaction>(base, fb::Access::Read);
      transaction->Start();
      avecLesTables = AvecLesTablesDuProgramme(TablesDeLaBase(base, transaction));
      transaction->Commit();
    }
    base->Disconnect();
  } catch (const fb::Error&) {
    // Whatever the engine could not do with the copy, it says of the file itself.
  }
  std::error_code ignoree;
  std::filesystem::remove(copie, ignoree);
  if (!avecLesTables) return {TExamen::Illisible};
  return {*avecLesTables ? TExamen::AvecLesTables : TExamen::SansLesTables};
}

enum class TAttache { Attachee, SansLesTables, Endommagee };

// Attaches the database and reads through its main table and index. A file known to hold the
// program's tables is written through to the disk from its attach on; any other is first looked
// at as it is (SansLesTables, detached, when it lacks one) and only then written so. Endommagee
// when the engine says the file is not a sound database (the database then detached). Any other
// error passes: a file held by another process, or one the system will not let the program use,
// is not damaged.
TAttache Attacher(const std::shared_ptr<fb::Database>& base, bool connue) {
  try {
    base->Connect(connue ? std::optional(fb::Writes::Through) : std::nullopt);
    {
      auto transaction = std::make_shared<fb::Transaction>(base, fb::Access::Read);
      transaction->Start();
      if (!connue && !AvecLesTablesDuProgramme(TablesDeLaBase(base, transaction))) {
        transaction->Commit();
        base->Disconnect();
        return TAttache::SansLesTables;
      }
      for (const char* sql : {"SELECT COUNT(*) FROM infobase;",
                              "SELECT COUNT(*) FROM adresse WHERE IDAdresse > 0;",
                              "SELECT MAX(IDAdresse) FROM adresse;"}) {
        fb::Statement lecture(base, transaction);
        lecture.Execute(sql);
        while (lecture.Fetch()) {
        }
        lecture.Close();
      }
      transaction->Commit();
    }
    if (!connue) {
      base->Disconnect();
      base->Connect(fb::Writes::Through);
    }
    return TAttache::Attachee;
  } catch (const fb::Error& erreur) {
    try {
      base->Disconnect();
    } catch (const fb::Error&) {
      // The attachment is gone with the error.
    }
    if (erreur.kind() == fb::Error::Kind::InUse || erreur.cause() != fb::Error::Cause::Damaged)
      throw;
    return TAttache::Endommagee;
  }
}

// Renames the file beside itself with the date and time: nothing is deleted.
std::filesystem::path MettreDeCote(const std::filesystem::path& fichier) {
  const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  auto ecartee = fichier;
  ecartee.replace_filename(fichier.stem().string() + "-endommagee-" + date.toStdString() +
                           fichier.extension().string());
  std::filesystem::rename(fichier, ecartee);
  return ecartee;
}

QString Nom(const std::filesystem::path& chemin) { return QString::fromStdString(chemin.string()); }

// What the session was doing when the system or the engine refused.
enum class TEtape { Ouverture, Creation, MiseDeCote };

}  // namespace

QString RaisonRefus(fb::Error::Cause cause, const QString& lieu, const std::string& verrous,
                    const QString& texte) {
  switch (cause) {
    case fb::Error::Cause::Permission:
      return RaisonSysteme(EACCES, lieu);
    case fb::Error::Cause::ReadOnly:
      return RaisonSysteme(EROFS, lieu);
    case fb::Error::Cause::DiskFull:
      return RaisonSysteme(ENOSPC, lieu);
    case fb::Error::Cause::DiskFailure:
      return RaisonSysteme(EIO, lieu);
    case fb::Error::Cause::LockFolder:
      return QStringLiteral(u"le dossier de verrous de la base de données « %1 » est absent ou "
                            u"ne peut pas être écrit.")
          .arg(QString::fromStdString(verrous));
    case fb::Error::Cause::Damaged:
    case fb::Error::Cause::Other:
      break;
  }
  return texte;
}

QString TexteErreurBase(const FireBEmbed* base, const fb::Error& erreur) {
  switch (erreur.cause()) {
    case fb::Error::Cause::Damaged:
    case fb::Error::Cause::Other:
      return DepuisAnsi(erreur.what());
    default:
      return QStringLiteral(u"La base de données ne peut pas être écrite : %1")
          .arg(RaisonRefus(erreur.cause(),
                           Nom(std::filesystem::path(base->BaseDonnees->Path()).parent_path()),
                           erreur.place(), DepuisAnsi(erreur.what())));
  }
}

namespace {

void SignalerRefus(TEtape etape, const std::filesystem::path& fichier, fb::Error::Cause cause,
                   const std::string& verrous, const QString& texte) {
  const QString dossier = Nom(fichier.parent_path());
  switch (etape) {
    case TEtape::Ouverture:
      AfficherMessage(QStringLiteral(u"La base de configuration « %1 » ne peut pas être ouverte : "
                                     u"%2\nElle a été laissée telle quelle.")
                          .arg(Nom(fichier), RaisonRefus(cause, Nom(fichier), verrous, texte)),
                      TIcone::Erreur);
      break;
    case TEtape::MiseDeCote:
      AfficherMessage(QStringLiteral(u"La base de configuration « %1 » est endommagée, mais elle ne "
                                     u"peut pas être mise de côté : %2\nElle a été laissée telle "
                                     u"quelle.")
                          .arg(Nom(fichier), RaisonRefus(cause, dossier, verrous, texte)),
                      TIcone::Erreur);
      break;
    case TEtape::Creation:
      AfficherMessage(QStringLiteral(u"La base de configuration « %1 » ne peut pas être créée : %2")
                          .arg(Nom(fichier), RaisonRefus(cause, dossier, verrous, texte)),
                      TIcone::Erreur);
      break;
  }
}

// Who holds the folder, and what to do, as far as the system tells it.
QString TenuPar(const std::filesystem::path& dossier) {
  const std::optional<TDetenteur> detenteur = DetenteurDe(dossier);
  if (!detenteur) return QStringLiteral(u"Fermez-le avant de relancer le programme.");
  QStringList connu;
  if (!detenteur->Programme.empty())
    connu << QStringLiteral(u"programme « %1 »").arg(QString::fromStdString(detenteur->Programme));
  connu << QStringLiteral(u"processus %1").arg(detenteur->Processus);
  if (detenteur->Debut) {
    const QDateTime debut = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(detenteur->Debut->time_since_epoch())
            .count());
    connu << QStringLiteral(u"lancé le %1 à %2")
                 .arg(debut.toString(QStringLiteral("dd/MM/yyyy")),
                      debut.toString(QStringLiteral("HH:mm")));
  }
  const QString compte = !detenteur->Compte.empty()
                             ? QString::fromStdString(detenteur->Compte)
                             : detenteur->Utilisateur ? QString::number(*detenteur->Utilisateur)
                                                      : QString();
  if (compte.isEmpty())
    return QStringLiteral(u"Il y est ouvert par le %1.\nFermez-le avant de relancer le programme.")
        .arg(connu.join(QStringLiteral(", ")));
  const QString ouvert = QStringLiteral(u"Il y est ouvert par le compte « %1 » (%2).")
                             .arg(compte, connu.join(QStringLiteral(", ")));
  if (detenteur->Utilisateur == ::geteuid())
    return ouvert + QStringLiteral(u"\nFermez-le avant de relancer le programme.");
  return ouvert + QStringLiteral(u"\nDemandez à l'utilisateur du compte « %1 » de le fermer, puis "
                                 u"relancez le programme.")
                      .arg(compte);
}

// The claim on the program folder for the session; false, the user told, when another program
// holds it or the folder cannot be claimed: a start never goes on without it.
bool ReclamerDossier(const std::filesystem::path& fichier, std::unique_ptr<TVerrouExclusif>& pris) {
  const std::filesystem::path dossier = fichier.parent_path();
  auto verrou = std::make_unique<TVerrouExclusif>(dossier);
  try {
    if (!verrou->Prendre(AttenteDossier)) {
      AfficherMessage(QStringLiteral(u"Brenlow-PC est déjà ouvert dans le dossier « %1 » : un "
                                     u"seul programme à la fois peut y travailler.\n%2")
                          .arg(Nom(dossier), TenuPar(dossier)),
                      TIcone::Erreur);
      return false;
    }
  } catch (const std::filesystem::filesystem_error& erreur) {
    // A folder this user may not read: nothing can tell whether another program works there.
    const int code = erreur.code().value();
    if (code != EACCES && code != EPERM) throw;
    AfficherMessage(QStringLiteral(u"Brenlow-PC ne peut pas réserver le dossier « %1 » pour y "
                                   u"travailler seul : %2\nDonnez à ce compte le droit de lire ce "
                                   u"dossier, puis relancez le programme.")
                        .arg(Nom(dossier), RaisonSysteme(code, Nom(dossier))),
                    TIcone::Erreur);
    return false;
  }
  pris = std::move(verrou);
  return true;
}

// The file was examined on a copy, and left as it was; or, with no copy that could serve, on the
// file itself.
void SignalerBaseEtrangere(const std::filesystem::path& fichier, const TExamen& examen) {
  QString suite = QStringLiteral(u"Le fichier a été laissé tel quel.");
  if (examen.Verdict == TExamen::SansCopie)
    suite = QStringLiteral(u"Faute de pouvoir le copier pour l'examiner à part, le programme l'a "
                           u"ouvert pour y chercher ses tables. La copie a été refusée : %1")
                .arg(RaisonEcriture(examen.ErreurCopie, CopieTemporaire(fichier)));
  else if (examen.Verdict == TExamen::Illisible)
    suite = QStringLiteral(u"Le programme l'a ouvert pour y chercher ses tables.");
  AfficherMessage(
      QStringLiteral(u"Le fichier « %1 » est une base de données qui ne contient pas les tables de "
                     u"Brenlow-PC : il ne peut pas servir de base de configuration.\n"
                     u"Déplacez-le hors du dossier « %2 », puis relancez le programme : il créera "
                     u"alors sa base de configuration.\n%3")
          .arg(Nom(fichier), Nom(fichier.parent_path()), suite),
      TIcone::Erreur);
}

}  // namespace

static void CreerSousLeVerrou(const std::filesystem::path& fichier, TBaseACreer quoi,
                              TAvancement* avancement);
static void RemplirBaseNeuve(const std::filesystem::path& fichier, bool modele,
                             TAvancement* avancement);

FireBEmbed::FireBEmbed(const std::filesystem::path& fichier,
                       const TPendantCreation& pendantCreation)
    : BaseDonnees(std::make_shared<fb::Database>(fichier.string(), Utilisateur, MotDePasse())),
      // Made even when the connection fails: a read on a session that is not connected then
      // raises the library's error to its caller instead of reaching a missing object.
      Transaction(std::make_shared<fb::Transaction>(BaseDonnees)),
      TransactionLecture(std::make_shared<fb::Transaction>(BaseDonnees, fb::Access::Read)) {
  // The folder is the session's: the creation needs no claim of its own.
  auto creer = [&fichier, &pendantCreation] {
    TAvancement avancement;
    auto creation = [&] { CreerSousLeVerrou(fichier, TBaseACreer::Configuration, &avancement); };
    if (pendantCreation)
      pendantCreation(creation, avancement);
    else
      creation();
  };
  // The engine reads what comes before a ":" as the name of a machine serving the database: it
  // could never reach a database in such a folder, and would only say "unavailable database".
  if (fichier.string().find(':') != std::string::npos) {
    AfficherMessage(
        QStringLiteral(u"La base de configuration ne peut pas être ouverte dans le dossier « %1 » : "
                       u"le moteur de base de données prend ce qui précède « : » pour le nom "
                       u"d'une machine.\nPlacez le programme dans un dossier dont le chemin ne "
                       u"contient pas « : », puis relancez-le.")
            .arg(Nom(fichier.parent_path())),
        TIcone::Erreur);
    return;
  }
  TEtape etape = TEtape::Ouverture;
  try {
    if (!ReclamerDossier(fichier, Verrou)) return;
    SupprimerRestesDuDossier(fichier);
    // The copies that starts stopped during their examination left in the temporary folder.
    SupprimerRestes(CopieTemporaire(fichier), MotExamen);
    // The file this program made, or left at the end of its last session, unchanged since, holds
    // its tables; any other is examined once.
    TExamen examen{TExamen::AvecLesTables};
    if (!std::filesystem::exists(fichier)) {
      etape = TEtape::Creation;
      creer();
      etape = TEtape::Ouverture;
    } else if (!BaseConnue(fichier)) {
      examen = ExaminerUneCopie(fichier);
      if (examen.Verdict == TExamen::SansLesTables) {
        SignalerBaseEtrangere(fichier, examen);
        return;
      }
    }
    const TAttache attache = Attacher(BaseDonnees, examen.Verdict == TExamen::AvecLesTables);
    if (attache == TAttache::SansLesTables) {
      SignalerBaseEtrangere(fichier, examen);
      return;
    }
    if (attache == TAttache::Endommagee) {
      // A damaged database would fail at every start: it is put aside whole and a new one takes
      // its place.
      etape = TEtape::MiseDeCote;
      const std::filesystem::path ecartee = MettreDeCote(fichier);
      AfficherMessage(QStringLiteral(u"La base de configuration « %1 » est endommagée.\n"
                                     u"Elle a été mise de côté sous le nom « %2 » et une base "
                                     u"neuve a été créée.")
                          .arg(Nom(fichier), Nom(ecartee)),
                      TIcone::Avertissement);
      etape = TEtape::Creation;
      creer();
      etape = TEtape::Ouverture;
      BaseDonnees->Connect(fb::Writes::Through);
    }
    Connecte = BaseDonnees->Connected();
  } catch (const fb::Error& erreur) {
    if (erreur.kind() == fb::Error::Kind::InUse)
      AfficherMessage(QStringLiteral(u"La base de configuration « %1 » est déjà utilisée par un "
                                     u"autre Brenlow-PC ouvert sur cette machine.\n"
                                     u"Fermez-le avant de relancer le programme.")
                          .arg(Nom(fichier)),
                      TIcone::Erreur);
    else
      SignalerRefus(etape, fichier, erreur.cause(), erreur.place(),
                    QString::fromStdString(erreur.what()));
    Connecte = false;
  } catch (const std::filesystem::filesystem_error& erreur) {
    // The file that could not be put aside or put in place, or the folder's claim.
    SignalerRefus(etape, fichier, fb::CauseOfSystemError(erreur.code().value()), {},
                  QString::fromStdString(erreur.code().message()));
    Connecte = false;
  } catch (const std::exception& erreur) {
    AfficherMessage(std::string(erreur.what()), TIcone::Erreur);
    Connecte = false;
  }
}

FireBEmbed::FireBEmbed(const std::filesystem::path& fichier, Attachement)
    : BaseDonnees(std::make_shared<fb::Database>(fichier.string(), Utilisateur, MotDePasse())),
      Transaction(std::make_shared<fb::Transaction>(BaseDonnees)),
      TransactionLecture(std::make_shared<fb::Transaction>(BaseDonnees, fb::Access::Read)) {
  BaseDonnees->Connect();
  Connecte = true;
}

FireBEmbed::~FireBEmbed() {
  Requete.reset();
  Transaction.reset();
  TransactionLecture.reset();
  if (Connecte) {
    try {
      BaseDonnees->Disconnect();
      // Left whole by the session that held its folder: the next start knows it as its own.
      if (Verrou) NoterBaseConnue(BaseDonnees->Path());
    } catch (const fb::Error&) {
      // The process ends; the engine drops the attachment.
    }
  }
  BaseDonnees.reset();
  // The folder is let go last, once the database is.
  Verrou.reset();
}

fb::Statement& FireBEmbed::NouvelleRequete() {
  Requete = std::make_shared<fb::Statement>(BaseDonnees, Transaction);
  return *Requete;
}

fb::Statement& FireBEmbed::NouvelleRequeteLecture() {
  Requete = std::make_shared<fb::Statement>(BaseDonnees,
                                            DansUnePortee() ? Transaction : TransactionLecture);
  return *Requete;
}

namespace {

// Lets the database go after a fatal error, whatever state the engine left it in: nothing more
// is sent to it, and what it still holds is released with the process.
void LacherBase(FireBEmbed* base) {
  base->Requete.reset();
  for (const auto& transaction :
       {base->Transaction, base->TransactionLecture}) {
    if (!transaction) continue;
    try {
      transaction->Rollback();
    } catch (const fb::Error&) {
      // The engine ends it with the attachment.
    }
  }
  try {
    base->BaseDonnees->Disconnect();
  } catch (const fb::Error&) {
    // The attachment is dropped on our side all the same.
  }
}

}  // namespace

bool SessionPerdueSur(FireBEmbed* base, const fb::Error& erreur) {
  if (erreur.kind() == fb::Error::Kind::Fatal && base->Connecte) {
    base->Connecte = false;
    base->Perdue = true;
    LacherBase(base);
    AfficherMessage(
        QStringLiteral(u"La base de configuration « %1 » ne peut plus être utilisée :\n%2\n\n"
                       u"Les modifications qui n'ont pas été enregistrées dans un fichier de "
                       u"configuration sont perdues. Fermez le programme : au prochain "
                       u"démarrage, la base sera vérifiée et remplacée si elle est endommagée.")
            .arg(QString::fromStdString(base->BaseDonnees->Path()), TexteErreurBase(base, erreur)),
        TIcone::Erreur);
    if (base->SessionPerdue) base->SessionPerdue();
    return true;
  }
  return !base->Connecte;
}

void SignalerErreurBase(FireBEmbed* base, const fb::Error& erreur, TIcone icone) {
  if (!SessionPerdueSur(base, erreur)) AfficherMessage(TexteErreurBase(base, erreur), icone);
}

bool ExecuterSql(FireBEmbed* base, const std::string& sql) {
  if (!base->Connecte) return false;
  try {
    const bool seule = !base->DansUnePortee();
    base->Transaction->Start();
    base->NouvelleRequete().Execute(sql);
    base->Requete->Close();
    if (seule) base->Transaction->Commit();
    return true;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
}

bool ExecuterDansTransaction(FireBEmbed* base, const std::string& sql) {
  if (!base->Connecte) return false;
  try {
    base->NouvelleRequete().Execute(sql);
    base->Requete->Close();
    return true;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
}

int LireEntier(FireBEmbed* base, const std::string& sql) {
  if (!base->Connecte) return -1;
  int resultat = -1;
  try {
    ParcourirLignes(base, sql, [&](fb::Statement& r) { r.Get(1, resultat); });
    return resultat;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return -1;
  }
}

std::string LireTexte(FireBEmbed* base, const std::string& sql) {
  if (!base->Connecte) return {};
  std::string resultat;
  try {
    ParcourirLignes(base, sql, [&](fb::Statement& r) {
      r.Get(1, base->Tampon, sizeof base->Tampon);
      resultat = base->Tampon;
    });
    return resultat;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return {};
  }
}

bool LireColonnesEntieres(FireBEmbed* base, const std::string& sql, TListe* liste, int n) {
  if (!base->Connecte) return false;
  try {
    ParcourirLignes(base, sql, [&](fb::Statement& r) {
      for (int colonne = 1; colonne <= n; ++colonne) {
        int valeur = 0;
        r.Get(colonne, valeur);
        liste->Ajouter(valeur);
      }
    });
    return true;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
}

int LireListeTextes(FireBEmbed* base, const std::string& sql, std::vector<std::string>& liste) {
  liste.clear();
  if (!base->Connecte) return -1;
  int lignes = 0;
  try {
    ParcourirLignes(base, sql, [&](fb::Statement& r) {
      ++lignes;
      r.Get(1, base->Tampon, sizeof base->Tampon);
      liste.emplace_back(base->Tampon);
    });
    return lignes == 0 ? -1 : lignes;
  } catch (const fb::Error& erreur) {
    liste.clear();
    SignalerErreurBase(base, erreur);
    return -1;
  }
}

int LireListeEntiers(FireBEmbed* base, const std::string& sql, TListe* liste) {
  liste->Vider();
  if (!base->Connecte) return -1;
  int lignes = 0;
  try {
    ParcourirLignes(base, sql, [&](fb::Statement& r) {
      ++lignes;
      int valeur = 0;
      r.Get(1, valeur);
      liste->Ajouter(valeur);
    });
    return lignes == 0 ? -1 : lignes;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return -1;
  }
}

bool ListerTables(FireBEmbed* base, std::vector<std::string>& liste) {
  liste.clear();
  if (!base->Connecte) return false;
  // Base tables only: the dump views must never be emptied like a table.
  try {
    ParcourirLignes(base, SqlTablesDeLaBase, [&](fb::Statement& r) {
      r.Get(1, base->Tampon, sizeof base->Tampon);
      liste.push_back(base->Tampon);
    });
    return true;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
    return false;
  }
}

std::vector<std::string> TablesDeLaBase(const std::shared_ptr<fb::Database>& base,
                                        const std::shared_ptr<fb::Transaction>& transaction) {
  std::vector<std::string> tables;
  fb::Statement lecture(base, transaction);
  lecture.Execute(SqlTablesDeLaBase);
  while (lecture.Fetch()) lecture.Get(1, tables.emplace_back());
  lecture.Close();
  return tables;
}

bool CreerBaseConfiguration(const std::filesystem::path& fichier, TBaseACreer quoi,
                            const TVerrouExclusif* dossierTenu) {
  // One process at a time works in the folder; another waits for it.
  std::optional<TVerrouExclusif> verrou;
  if (dossierTenu == nullptr) {
    verrou.emplace(fichier.parent_path());
    if (!verrou->Prendre(AttenteCreation)) return false;
  }
  // Made by the process that held the claim meanwhile (a model made again replaces it all the same).
  if (quoi == TBaseACreer::ModeleRefait || !std::filesystem::exists(fichier))
    CreerSousLeVerrou(fichier, quoi, nullptr);
  return true;
}

static void CreerSousLeVerrou(const std::filesystem::path& fichier, TBaseACreer quoi,
                              TAvancement* avancement) {
  // What a creation cut short left behind (a start killed meanwhile).
  SupprimerRestes(fichier, MotCreation);
  // Built under a name of its own and put in place once complete and on the disk: a half-built
  // file (an error, the program stopped, a power cut meanwhile) is never taken for the database.
  const std::filesystem::path enCours = NomProvisoire(fichier, MotCreation);
  try {
    RemplirBaseNeuve(enCours, quoi != TBaseACreer::Configuration, avancement);
  } catch (const fb::Error& erreur) {
    std::error_code ignoree;
    std::filesystem::remove(enCours, ignoree);
    // The engine names the file it was building: the user knows only the database's name.
    std::string texte = erreur.what();
    for (std::size_t position; (position = texte.find(enCours.string())) != std::string::npos;)
      texte.replace(position, enCours.string().size(), fichier.string());
    throw fb::Error(texte, erreur.kind(), erreur.cause(), erreur.place());
  } catch (...) {
    std::error_code ignoree;
    std::filesystem::remove(enCours, ignoree);
    throw;
  }
  if (const int erreur = MettreEnPlace(enCours, fichier); erreur != 0)
    throw std::filesystem::filesystem_error("", fichier,
                                            std::error_code(erreur, std::generic_category()));
}

static void RemplirBaseNeuve(const std::filesystem::path& fichier, bool modele,
                             TAvancement* avancement) {
  auto base = std::make_shared<fb::Database>(fichier.string(), Utilisateur, MotDePasse());
  base->Create(fb::Writes::Through);
  std::vector<std::string> instructions = DecouperScript(SchemaSql());
  if (modele) {
    // The reference rows the schema inserts are left out: each file loaded brings its own.
    std::erase_if(instructions, [](const std::string& instruction) {
      return QString::fromStdString(instruction).trimmed().startsWith(QStringLiteral("INSERT"),
                                                                       Qt::CaseInsensitive);
    });
    // The schema it was made from, so that a model left by another build is known and made again.
    instructions.push_back(std::string("COMMENT ON DATABASE IS '") + EmpreinteSchema() + "'");
  }
  if (avancement) avancement->Total = static_cast<int>(instructions.size());
  // Each statement commits on its own: a table must exist before a view or procedure names it.
  for (const std::string& instruction : instructions) {
    auto transaction = std::make_shared<fb::Transaction>(base);
    transaction->Start();
    fb::Statement requete(base, transaction);
    requete.Execute(instruction);
    requete.Close();
    transaction->Commit();
    if (avancement) ++avancement->Fait;
  }
  base->Disconnect();
  // The model is written whole by each open that copies it, in the system's cache, and flushed
  // once before it takes the session's place.
  if (modele) {
    base->Connect(fb::Writes::Cached);
    base->Disconnect();
  }
}
