#include "database/Transactions.h"

#include "database/FireBEmbed.h"

void AnnulerTransaction(FireBEmbed* base) {
  try {
    base->Requete.reset();
    if (base->Transaction) base->Transaction->Rollback();
  } catch (const fb::Error&) {
    // Nothing more can be done about it here.
  }
}
