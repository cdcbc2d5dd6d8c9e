#include "database/Ecriture.h"

#include "database/Affectations.h"
#include "database/FireBEmbed.h"
#include "database/TexteAcceptable.h"
#include "database/Transactions.h"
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
  if (affectations.TexteRefuse()) {
    SignalerTexteRefuse(*affectations.TexteRefuse());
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
  return ExecuterEnUneTransaction(base, instructions);
}
