#include "database/Ecriture.h"

#include "database/Affectations.h"
#include "database/FireBEmbed.h"
#include "database/TexteAcceptable.h"
#include "platform/Interaction.h"
#include "ui/TForm1.h"

void MarquerConfigModifiee() {
  if (Form1) Form1->ConfigSauvee = false;
}

bool Ecrire(FireBEmbed* base, const std::string& sql) {
  MarquerConfigModifiee();
  return ExecuterSql(base, sql);
}

bool EcrireChamps(FireBEmbed* base, const std::string& debut, const TAffectations& affectations,
                  const std::string& fin) {
  if (!affectations.TextesAcceptables()) {
    SignalerTexteRefuse();
    return false;
  }
  return Ecrire(base, debut + affectations.Liste() + fin);
}

int CreerNoeud(FireBEmbed* base, const std::string& sql) {
  MarquerConfigModifiee();
  return LireEntier(base, sql);
}

bool EcrireEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions) {
  MarquerConfigModifiee();
  if (!base->Connecte) return false;
  try {
    base->Transaction->Start();
    for (const std::string& sql : instructions) {
      if (!ExecuterDansTransaction(base, sql)) {
        base->Transaction->Rollback();
        return false;
      }
    }
    base->Transaction->Commit();
    return true;
  } catch (const fb::Error& erreur) {
    AfficherMessage(std::string(erreur.what()));
    // A failed commit leaves the transaction open: end it so the next primitive starts afresh.
    try {
      if (base->Transaction->Started()) base->Transaction->Rollback();
    } catch (const fb::Error&) {
    }
    return false;
  }
}
