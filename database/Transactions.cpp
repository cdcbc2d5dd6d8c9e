#include "database/Transactions.h"

#include "database/FireBEmbed.h"
#include "platform/Interaction.h"

namespace {

std::string PointDeReprise(int profondeur) {
  std::string nom = "P";
  nom += std::to_string(profondeur);
  return nom;
}

// A statement of the scope itself (a savepoint) in the session's transaction.
void Executer(FireBEmbed* base, const std::string& sql) {
  fb::Statement requete(base->BaseDonnees, base->Transaction);
  requete.Execute(sql);
  requete.Close();
}

}  // namespace

TPorteeTransaction::TPorteeTransaction(FireBEmbed* base) : base_(base) {
  if (!base->Connecte) return;
  try {
    const int profondeur = base->Portees + 1;
    // A transaction left started by an earlier failure is taken over, as the next command
    // outside a scope would take it over.
    base->Transaction->Start();
    if (profondeur > 1) Executer(base, "SAVEPOINT " + PointDeReprise(profondeur));
    profondeur_ = profondeur;
    base->Portees = profondeur;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base, erreur);
  }
}

TPorteeTransaction::~TPorteeTransaction() { Annuler(); }

bool TPorteeTransaction::Valider() {
  if (!Active()) return false;
  // A session lost meanwhile has kept nothing of what the scope did.
  if (!base_->Connecte) {
    Annuler();
    return false;
  }
  const int profondeur = profondeur_;
  try {
    Terminer(true);
    return true;
  } catch (const fb::Error& erreur) {
    SignalerErreurBase(base_, erreur);
    // A commit that failed leaves the transaction open: it is undone so the next command starts
    // afresh; an inner scope returns to its savepoint.
    try {
      if (profondeur > 1)
        Executer(base_, "ROLLBACK TO SAVEPOINT " + PointDeReprise(profondeur));
      else
        base_->Transaction->Rollback();
    } catch (const fb::Error&) {
      // The engine ends the transaction with the attachment.
    }
    return false;
  }
}

void TPorteeTransaction::Annuler() {
  if (!Active()) return;
  try {
    Terminer(false);
  } catch (const fb::Error&) {
    // The outermost scope has let its transaction go (the engine ends it with the attachment);
    // an inner one leaves what it did to the outer scope's decision.
  }
}

void TPorteeTransaction::Terminer(bool garder) {
  const int profondeur = profondeur_;
  // Whatever happens below, the scope is over and the session no longer runs inside it.
  profondeur_ = 0;
  base_->Portees = profondeur - 1;
  base_->Requete.reset();
  if (profondeur > 1) {
    Executer(base_, (garder ? "RELEASE SAVEPOINT " : "ROLLBACK TO SAVEPOINT ") +
                        PointDeReprise(profondeur) + (garder ? " ONLY" : ""));
  } else if (garder) {
    base_->Transaction->Commit();
  } else {
    base_->Transaction->Rollback();
  }
}

void AnnulerTransaction(FireBEmbed* base) {
  try {
    base->Requete.reset();
    if (base->DansUnePortee()) return;
    if (base->Transaction) base->Transaction->Rollback();
    if (base->TransactionLecture) base->TransactionLecture->Rollback();
  } catch (const fb::Error&) {
    // Nothing more can be done about it here.
  }
}

bool ExecuterEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions) {
  if (!base->Connecte) return false;
  TPorteeTransaction portee(base);
  if (!portee.Active()) return false;
  for (const std::string& sql : instructions)
    if (!ExecuterDansTransaction(base, sql)) return false;
  return portee.Valider();
}
