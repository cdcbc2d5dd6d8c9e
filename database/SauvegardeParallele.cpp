#include "database/SauvegardeParallele.h"

#include <system_error>

#include "database/CompositionProjet.h"
#include "database/FichierProjet.h"
#include "database/FireBEmbed.h"
#include "platform/Interaction.h"

TSauvegardeParallele::TSauvegardeParallele(FireBEmbed* base, std::string fichier)
    : base_(base), fichier_(std::move(fichier)) {
  EcrireDateModification(base);
  // A session lost, or columns that cannot be read (their message shown): nothing is saved, as
  // a save would save nothing.
  if (!base->Connecte || !LireColonnesConfiguration(base, colonnes_)) {
    dite_ = true;
    return;
  }
  attachement_ = base->BaseDonnees->Sibling();
  try {
    fil_ = std::thread([this] { Composer(); });
  } catch (const std::system_error&) {
    // No thread to be had: the backup is written here, as a save writes it.
    Composer();
  }
}

TSauvegardeParallele::~TSauvegardeParallele() {
  if (fil_.joinable()) fil_.join();
}

void TSauvegardeParallele::Composer() {
  try {
    // Whenever it starts, the snapshot sees the configuration the open replaces: the open puts
    // nothing in its place before it has waited for this thread.
    attachement_->Connect();
    instantane_ = std::make_shared<fb::Transaction>(attachement_, fb::Access::Snapshot);
    instantane_->Start();
    std::string contenu;
    echec_ = ComposerProjet(attachement_, instantane_, colonnes_, contenu);
    instantane_->Commit();
    if (!echec_) {
      // In the program folder, which others may share: never written through a link.
      echec_ = EcrireProjet(fichier_, contenu, TLien::Remplacer);
      nonEcrite_ = echec_.has_value();
    }
    ecrite_ = !echec_;
  } catch (const fb::Error& erreur) {
    erreur_ = erreur;
  } catch (const std::exception&) {
    // Out of memory or a name the system refuses: the file was not written.
    echec_ = "Impossible d'enregistrer le fichier " + fichier_;
    nonEcrite_ = true;
  }
  Lacher();
}

void TSauvegardeParallele::Lacher() noexcept {
  try {
    if (instantane_) instantane_->Rollback();
  } catch (const fb::Error&) {
    // It read and nothing else: the engine ends it with the attachment.
  }
  try {
    if (attachement_) attachement_->Disconnect();
  } catch (const fb::Error&) {
    // The attachment is dropped on our side all the same.
  }
}

bool TSauvegardeParallele::Terminer() {
  if (fil_.joinable()) fil_.join();
  if (dite_) return !nonEcrite_;
  dite_ = true;
  if (erreur_)
    SignalerErreurBase(base_, *erreur_);
  else if (nonEcrite_)
    // The backup is the user's way back to the configuration: without it nothing replaces it.
    AfficherMessage(*echec_ + "\nSans cette copie de sauvegarde, l'ouverture est abandonnée : la "
                              "configuration en cours est restée telle quelle.",
                    TIcone::Erreur);
  else if (echec_)
    AfficherMessage(*echec_, TIcone::Erreur);
  if (ecrite_) base_->ConfigSauvee = true;
  return !nonEcrite_;
}
