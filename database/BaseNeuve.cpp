#include "database/BaseNeuve.h"

#include <QtDebug>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "database/FireBEmbed.h"
#include "database/VerificationModele.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"
#include "platform/MiseEnPlace.h"
#include "platform/NouveauFichier.h"
#include "platform/PartageGroupe.h"
#include "platform/RaisonSysteme.h"

namespace {

namespace fs = std::filesystem;

QString Nom(const fs::path& chemin) { return QString::fromStdString(chemin.string()); }

QString Impossible(const std::string& fichier, fb::Error::Cause cause, const fs::path& dossier,
                   const std::string& verrous, const QString& texte) {
  return QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : %2")
      .arg(DepuisAnsi(fichier), RaisonRefus(cause, Nom(dossier), verrous, texte));
}

std::error_code ErreurSysteme(int numero) { return {numero, std::generic_category()}; }

// Why the model cannot serve, naming it (never the name it was being made under).
QString ModeleImpossible(const fs::path& modele, const QString& raison) {
  return QStringLiteral(u"la base vide « %1 » ne peut pas être refaite : %2").arg(Nom(modele), raison);
}

// The copy takes the owner, the group and the access of the database it replaces (a program
// folder shared by the accounts of a group), through a descriptor of the copy itself, never a
// link put in its place. The owner only where the system allows it (the administrator), the group
// where this user belongs to it.
std::error_code DonnerAcces(const fs::path& copie, const fs::path& base) {
  struct stat etat {};
  if (::stat(base.c_str(), &etat) != 0) return ErreurSysteme(errno);
  const int descripteur = ::open(copie.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (descripteur < 0) return ErreurSysteme(errno);
  if (::fchown(descripteur, etat.st_uid, etat.st_gid) != 0 &&
      ::fchown(descripteur, static_cast<uid_t>(-1), etat.st_gid) != 0) {
    // The copy stays this user's, in this user's group: the access bits still apply.
  }
  // After the owner: a change of owner takes the set-id bits away. Every account of a group
  // that shares the folder may then write it too, whoever made the database it replaces.
  std::error_code erreur =
      ::fchmod(descripteur, etat.st_mode & 07777) == 0 ? std::error_code() : ErreurSysteme(errno);
  if (!erreur) erreur = ErreurSysteme(PartagerAvecLeGroupe(descripteur, base));
  ::close(descripteur);
  return erreur;
}

}  // namespace

fs::path ModeleBaseNeuve(const fs::path& base) {
  auto modele = base;
  modele += ".modele";
  return modele;
}

TBaseNeuve::TBaseNeuve(FireBEmbed* base, const std::string& fichier)
    : base_(base), fichier_(fichier) {
  const fs::path session = base->BaseDonnees->Path();
  chemin_ = NomProvisoire(session, MotCopieOuverture);
  const fs::path modele = ModeleBaseNeuve(session);
  try {
    // The copies of earlier opens a stop left behind.
    SupprimerRestes(session, MotCopieOuverture);
    if (!fs::exists(modele)) Refaire(modele, {});
    if (const std::optional<QString> defaut = Copier(modele)) {
      Refaire(modele, *defaut);
      if (const std::optional<QString> encore = Copier(modele))
        echec_ = QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : la base vide « %2 », "
                                u"refaite, reste inutilisable : %3.")
                     .arg(DepuisAnsi(fichier), Nom(modele), *encore);
    }
  } catch (const TModeleImpossible& erreur) {
    echec_ = QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : %2")
                 .arg(DepuisAnsi(fichier), erreur.Raison);
  } catch (const fb::Error& erreur) {
    echec_ = Impossible(fichier, erreur.cause(), session.parent_path(), erreur.place(),
                        QString::fromStdString(erreur.what()));
  } catch (const fs::filesystem_error& erreur) {
    echec_ = Impossible(fichier, fb::CauseOfSystemError(erreur.code().value()),
                        session.parent_path(), {}, QString::fromStdString(erreur.code().message()));
  }
  if (!echec_.isEmpty()) Effacer();
}

std::optional<QString> TBaseNeuve::Copier(const fs::path& modele) {
  Effacer();
  // A pipe or a device under its name would be read without end, and a link leads to a file
  // that is not the program's: none is read, and the model made again replaces it.
  std::error_code erreurNom;
  if (fs::symlink_status(modele, erreurNom).type() != fs::file_type::regular && !erreurNom)
    return QStringLiteral(u"elle n'est pas un fichier ordinaire");
  const std::optional<std::string> octets = LireFichier(modele, TLien::Remplacer);
  if (!octets) return QStringLiteral(u"elle ne peut pas être lue");
  // Under the copy's own name, created here: never written through a link planted there.
  if (const int erreur = EcrireNouveauFichier(chemin_, *octets, false); erreur != 0)
    throw fs::filesystem_error("", chemin_, ErreurSysteme(erreur));
  std::optional<QString> defaut;
  try {
    neuve_ = std::make_unique<FireBEmbed>(chemin_, FireBEmbed::Attachement{});
    defaut = DefautModele(neuve_->BaseDonnees);
  } catch (const fb::Error& erreur) {
    // What the system or the engine's lock folder refuses is no fault of the model.
    const fb::Error::Cause cause = erreur.cause();
    if (erreur.kind() == fb::Error::Kind::InUse ||
        (cause != fb::Error::Cause::Damaged && cause != fb::Error::Cause::Other))
      throw;
    defaut = ModeleEndommage(erreur);
  }
  if (defaut) Effacer();
  return defaut;
}

void TBaseNeuve::Refaire(const fs::path& modele, const QString& defaut) {
  try {
    // Under the session's claim on the folder; or, for a session without one, another process
    // still working there after a while.
    if (!CreerBaseConfiguration(modele,
                                defaut.isEmpty() ? TBaseACreer::Modele : TBaseACreer::ModeleRefait,
                                base_->Verrou.get()))
      throw fs::filesystem_error("", modele,
                                 std::make_error_code(std::errc::device_or_resource_busy));
  } catch (const fb::Error& erreur) {
    throw TModeleImpossible{ModeleImpossible(
        modele, RaisonRefus(erreur.cause(), Nom(modele), erreur.place(),
                            QString::fromStdString(erreur.what())))};
  } catch (const fs::filesystem_error& erreur) {
    // A folder standing under its name, too.
    throw TModeleImpossible{
        ModeleImpossible(modele, RaisonSysteme(erreur.code().value(), Nom(modele)))};
  }
  if (!defaut.isEmpty())
    qWarning().noquote() << QStringLiteral(u"La base vide « %1 » a été refaite : %2.")
                                .arg(Nom(modele), defaut);
}

void TBaseNeuve::Effacer() {
  neuve_.reset();
  std::error_code ignoree;
  fs::remove(chemin_, ignoree);
}

TBaseNeuve::~TBaseNeuve() {
  if (!chemin_.empty()) Effacer();
}

bool TBaseNeuve::Permuter() {
  if (!neuve_) return false;
  // The copy is let go first: the engine has written it whole once it is detached, into the
  // system's cache (the model's way of writing), which is flushed as it is put in place. Until
  // then the session keeps its own database, attached again when the copy could not take its
  // place.
  neuve_.reset();
  FireBEmbed* base = base_;
  base->Requete.reset();
  try {
    for (const auto& transaction : {base->Transaction, base->TransactionLecture})
      if (transaction->Started()) transaction->Rollback();
    base->BaseDonnees->Disconnect();
  } catch (const fb::Error& erreur) {
    SessionPerdueSur(base, fb::Error(erreur.what(), fb::Error::Kind::Fatal));
    return false;
  }
  const fs::path session = base->BaseDonnees->Path();
  // The database keeps the access it was given (a folder shared by several accounts).
  std::error_code erreurPlace = DonnerAcces(chemin_, session);
  if (!erreurPlace) erreurPlace = ErreurSysteme(MettreEnPlace(chemin_, session));
  if (!erreurPlace) chemin_.clear();
  try {
    // The session's database writes through to the disk again.
    base->BaseDonnees->Connect(fb::Writes::Through);
  } catch (const fb::Error& erreur) {
    SessionPerdueSur(base, fb::Error(erreur.what(), fb::Error::Kind::Fatal));
    return false;
  }
  if (erreurPlace) {
    AfficherMessage(Impossible(fichier_, fb::CauseOfSystemError(erreurPlace.value()),
                               session.parent_path(), {},
                               QString::fromStdString(erreurPlace.message())),
                    TIcone::Erreur);
    return false;
  }
  return true;
}

void TBaseNeuve::SignalerEchec() const {
  if (!echec_.isEmpty()) AfficherMessage(echec_, TIcone::Erreur);
}
