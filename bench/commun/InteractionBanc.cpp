/*
 * Each box is counted, printed and answered Ok; the installer gives the object to the program and
 * returns a reference for reading.
 */
#include "bench/commun/InteractionBanc.h"

#include <iostream>
#include <memory>

TReponse TInteractionBanc::Boite(const QString& texte, TBoutons, TIcone, const QString&) {
  ++Boites;
  std::cerr << "box: " << texte.toStdString() << "\n";
  return TReponse::Ok;
}

TInteractionBanc& InstallerInteractionBanc() {
  auto* interaction = new TInteractionBanc;
  InstallerInteraction(std::unique_ptr<TInteraction>(interaction));
  return *interaction;
}
