#include "database/BaseNeuve.h"

#include <QCoreApplication>
#include <system_error>

#include "database/FireBEmbed.h"
#include "platform/Ansi.h"
#include "platform/Fichiers.h"
#include "platform/Interaction.h"

namespace {

namespace fs = std::filesystem;

// The copies are named after the database and the process that made them.
std::string PrefixeCopie(const fs::path& base) { return base.filename().string() + ".ouverture-"; }

QString Nom(const fs::path& chemin) { return QString::fromStdString(chemin.string()); }

QString Impossible(const std::string& fichier, fb::Error::Cause cause, const fs::path& dossier,
                   const std::string& verrous, const QString& texte) {
  return QStringLiteral(u"Le fichier %1 ne peut pas être ouvert : %2")
      .arg(DepuisAnsi(fichier), RaisonRefus(cause, Nom(dossier), verrous, texte));
}

// The copies of earlier opens a stop left behind beside the database, deleted.
void SupprimerCopiesAbandonnees(const fs::path& base) {
  const std::string prefixe = PrefixeCopie(base);
  std::error_code ignoree;
  for (const auto& entree : fs::directory_iterator(base.parent_path(), ignoree))
    if (entree.path().filename().string().starts_with(prefixe))
      fs::remove(entree.path(), ignoree);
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
  chemin_ = session.parent_path() /
            (PrefixeCopie(session) + std::to_string(QCoreApplication::applicationPid()));
  try {
    // Only the process holding the session opens a file: whatever copy is there was left behind.
    SupprimerCopiesAbandonnees(session);
    const fs::path modele = ModeleBaseNeuve(session);
    // Another start still making it after a while.
    if (!fs::exists(modele) && !CreerBaseConfiguration(modele, true))
      throw fs::filesystem_error("", modele,
                                 std::make_error_code(std::errc::device_or_resource_busy));
    // The copy tells the system's own refusal (a full disk), not a short copy's.
    if (const int erreur = CopierFichier(modele, chemin_))
      throw fs::filesystem_error("", chemin_, std::error_code(erreur, std::generic_category()));
    neuve_ = std::make_unique<FireBEmbed>(chemin_, FireBEmbed::Attachement{});
  } catch (const fb::Error& erreur) {
    neuve_.reset();
    echec_ = Impossible(fichier, erreur.cause(), session.parent_path(), erreur.place(),
                        QString::fromStdString(erreur.what()));
  } catch (const fs::filesystem_error& erreur) {
    neuve_.reset();
    echec_ = Impossible(fichier, fb::CauseOfSystemError(erreur.code().value()),
                        session.parent_path(), {}, QString::fromStdString(erreur.code().message()));
  }
}

TBaseNeuve::~TBaseNeuve() {
  neuve_.reset();
  if (!chemin_.empty()) {
    std::error_code ignoree;
    fs::remove(chemin_, ignoree);
  }
}

bool TBaseNeuve::Permuter() {
  if (!neuve_) return false;
  // The copy is let go first: the engine has written it whole once it is detached, into the
  // system's cache (the model's way of writing), which is flushed before the copy stands in for
  // the session's database. Until then the session has kept its own.
  neuve_.reset();
  if (const int erreur = SynchroniserSurDisque(chemin_); erreur != 0) {
    AfficherMessage(Impossible(fichier_, fb::CauseOfSystemError(erreur), chemin_.parent_path(), {},
                               QString::fromStdString(std::generic_category().message(erreur))),
                    TIcone::Erreur);
    return false;
  }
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
  std::error_code erreurRenommage;
  const fs::perms droits = fs::status(session, erreurRenommage).permissions();
  if (!erreurRenommage) fs::permissions(chemin_, droits, erreurRenommage);
  if (!erreurRenommage) fs::rename(chemin_, session, erreurRenommage);
  if (!erreurRenommage) {
    chemin_.clear();
    // The new name on the disk too, so that a power cut cannot bring the old database back.
    SynchroniserSurDisque(session.parent_path());
  }
  try {
    // The session's database writes through to the disk again.
    base->BaseDonnees->Connect(fb::Writes::Through);
  } catch (const fb::Error& erreur) {
    SessionPerdueSur(base, fb::Error(erreur.what(), fb::Error::Kind::Fatal));
    return false;
  }
  if (erreurRenommage) {
    AfficherMessage(Impossible(fichier_, fb::CauseOfSystemError(erreurRenommage.value()),
                               session.parent_path(), {},
                               QString::fromStdString(erreurRenommage.message())),
                    TIcone::Erreur);
    return false;
  }
  return true;
}

void TBaseNeuve::SignalerEchec() const {
  if (!echec_.isEmpty()) AfficherMessage(echec_, TIcone::Erreur);
}
