/*
 * Sends configuration writes through one place that first clears the session's ConfigSauvee, then
 * runs a statement, an insert procedure or a batch.
 */
#include "database/Ecriture.h"

#include "database/Affectations.h"
#include "database/FireBEmbed.h"
#include "database/TexteAcceptable.h"
#include "database/Transactions.h"
#include "platform/Interaction.h"

void MarquerConfigModifiee(FireBEmbed* base) {
  // A null session is tolerated, and nothing is marked.
  if (base != nullptr) base->ConfigSauvee = false;
}

bool Ecrire(FireBEmbed* base, const std::string& sql) {
  MarquerConfigModifiee(base);
  return ExecuterSql(base, sql);
}

bool AffectationsAcceptables(const TAffectations& affectations) {
  if (!affectations.TexteRefuse()) return true;
  SignalerTexteRefuse(*affectations.TexteRefuse());
  return false;
}

bool EcrireChamps(FireBEmbed* base, const std::string& debut, const TAffectations& affectations,
                  const std::string& fin) {
  return AffectationsAcceptables(affectations) && Ecrire(base, debut + affectations.Liste() + fin);
}

int CreerNoeud(FireBEmbed* base, const std::string& sql) {
  MarquerConfigModifiee(base);
  // The procedure writes: it runs in a write transaction, the caller's or one of its own.
  TPorteeTransaction portee(base);
  const int id = LireEntier(base, sql);
  // A failed commit also gives -1, so an id is returned only once the new row is committed.
  if (id == -1 || !portee.Valider()) return -1;
  return id;
}

bool EcrireEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions) {
  MarquerConfigModifiee(base);
  return ExecuterEnUneTransaction(base, instructions);
}
