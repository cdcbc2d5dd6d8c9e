#pragma once
// The property dialogs of functions, UGAs and channels, opened through the dispatch, and the rows
// they write read back in one line.
#include <functional>
#include <string>

#include "tests/ui/OutilsDialogues.h"

class TListe;

class TestEdition : public TestDialogues {
 protected:
  // Opens the object's dialog through the dispatch, as a double click or Edit does; the script
  // plays the user on it (a dialog of class D).
  template <class D>
  static void Editer(TAdresse* objet, std::function<void(D&)> script) {
    AuProchainDialogue<D>(std::move(script));
    objet->Editer();
    EXPECT_TRUE(Utilisateur().Dialogues.empty()) << "a dialog scripted was not shown";
  }

  // The function's row (fonction and adresse) as one readable line.
  static std::string LigneFonction(const TAdresse* item);
  // The channel's settings (its voietrans row) as one readable line.
  static std::string LigneVoie(const TAdresse* voie);
  // PROPERTIES of the link row from maitre to esclave; -1 without row.
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);
  // Whether a panel's pool holds the address.
  static bool DansPool(const TListe& pool, int valeur);
};
