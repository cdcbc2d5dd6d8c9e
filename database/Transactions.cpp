#include "database/Transactions.h"

#include "database/FireBEmbed.h"
#include "platform/Interaction.h"

void AnnulerTransaction(FireBEmbed* base) {
  try {
    base->Requete.reset();
    if (base->Transaction) base->Transaction->Rollback();
  } catch (const fb::Error&) {
    // Nothing more can be done about it here.
  }
}

bool ExecuterEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions) {
  if (!base->Connecte) return false;
  try {
    base->Transaction->Start();
    for (const std::string& sql : instructions) {
      if (!ExecuterDansTransaction(base, sql)) {
        AnnulerTransaction(base);
        return false;
      }
    }
    base->Transaction->Commit();
    return true;
  } catch (const fb::Error& erreur) {
    AfficherMessage(std::string(erreur.what()));
    // A failed commit leaves the transaction open: end it so the next primitive starts afresh.
    AnnulerTransaction(base);
    return false;
  }
}
