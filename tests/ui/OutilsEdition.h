#pragma once
// The property dialogs of functions, UGAs and channels on a real main window over a real
// database, the installation built through the model (tests/commun/Installation.h).
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "database/Enregistrements.h"
#include "tests/commun/Environnement.h"
#include "tests/commun/Installation.h"
#include "ui/TForm1.h"

class TListe;

class TestEdition : public TestAvecBase {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The next dialog shown must be a D: the script plays the user on it, and the showing gives
  // back the dialog's result (0 while it stays open).
  template <class D>
  static void AuProchainDialogue(std::function<void(D&)> script) {
    Utilisateur().Dialogues.push_back([script](QDialog& dialogue) {
      auto* vu = dynamic_cast<D*>(&dialogue);
      EXPECT_NE(vu, nullptr) << "another dialog was shown";
      if (vu) script(*vu);
      return dialogue.result();
    });
  }
  // Opens the object's dialog through the dispatch, as a double click or Edit does.
  template <class D>
  static void Editer(TAdresse* objet, std::function<void(D&)> script) {
    AuProchainDialogue<D>(std::move(script));
    objet->Editer();
    EXPECT_TRUE(Utilisateur().Dialogues.empty()) << "a dialog scripted was not shown";
  }

  static int Entier(const std::string& sql);
  // The function's row (fonction and adresse) as one readable line.
  static std::string LigneFonction(const TAdresse* item);
  // The channel's settings (its voietrans row) as one readable line.
  static std::string LigneVoie(const TAdresse* voie);
  // Whether a panel's pool holds the address.
  static bool DansPool(const TListe& pool, int valeur);
  // PROPERTIES of the link row from maitre to esclave; -1 without row.
  static int Proprietes(const TAdresse* maitre, const TAdresse* esclave);

 private:
  std::unique_ptr<TForm1> Fenetre;
};
