#pragma once
// Plays the user's part in tests, strictly: whatever the program shows that the test did not
// script fails the test when it ends, naming the text or the dialog.
// - A question (a box with a choice) takes the next answer of Reponses.
// - A message (a box with "OK" only) is expected by taking it: Prendre() hands the test every box
//   shown since the last take, questions included, and empties the record.
// - A file chooser takes the next entry of Fichiers (nullopt: the user cancels); what it was given
//   is recorded in ChoixFichiers.
// - A dialog showing takes the next script of Dialogues, a print dialog the next script of
//   Impressions, a drag the next script of Glisses.
// A scripted answer, file, dialog, print dialog or drag left unused fails the test too: what it
// was for never came. Unscripted, a question gets "Non" (or "Annuler"), a chooser nothing, a
// dialog "rejected", the print dialog is cancelled and a drag is given up at once, so no test
// can block on a real modal loop. A fresh user is installed before each test and checked after
// it (main_tests.cpp), whatever its fixture.
//
//   Utilisateur().Reponses.push_back(TReponse::Oui);  // answers the question that comes
//   bus->SupprimerEnfant(1);
//   EXPECT_EQ(Utilisateur().PrendreTextes(), std::vector<QString>{TexteMulti(253)});
//   EXPECT_FALSE(rack->AjouterFonction(0));            // the database refuses: a message
//   EXPECT_EQ(Utilisateur().Prendre().size(), 1u);
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Interaction.h"

struct TBoiteVue {
  QString Texte;
  QString Titre;
  TBoutons Boutons;
  TIcone Icone;
  bool Repondue = false;  // a question answered from Reponses
  // The windows on screen when it came, by class, the box itself apart.
  QStringList Fenetres;
};

// A file chooser as it was shown.
struct TChoixFichierVu {
  QString Filtre;
  QString Dossier;  // the folder it opened in (empty: the chooser's own start)
};

class TInteractionScriptee final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons boutons, TIcone icone,
                 const QString& titre) override;
  std::optional<QString> FichierAOuvrir(const QString& titre, const QString& filtre,
                                        const QString& dossier) override;
  std::optional<QString> FichierAEnregistrer(const QString& titre, const QString& filtre,
                                             const QString& dossier, int* type) override;
  int Montrer(QDialog& dialogue) override;
  bool ChoisirImprimante(QPrinter& imprimante) override;
  void Glisser(QDrag& glisse) override;

  std::deque<TReponse> Reponses;
  std::deque<std::optional<QString>> Fichiers;
  // Every file chooser shown, in order, scripted or not.
  std::vector<TChoixFichierVu> ChoixFichiers;
  // A save chooser that asks which type of file was chosen takes the next one (0 when none).
  std::deque<int> TypesFichier;
  // Each showing takes the next script: it may fill the dialog and returns its result code.
  std::deque<std::function<int(QDialog&)>> Dialogues;
  int DialoguesMontres = 0;
  // Each print dialog takes the next script: it may set the printer up (a PDF file, say) and
  // returns whether the user chose to print.
  std::deque<std::function<bool(QPrinter&)>> Impressions;
  int ImpressionsDemandees = 0;
  // Each drag takes the next script, which plays what happens while it runs (drag-overs, a drop).
  std::deque<std::function<void(QDrag&)>> Glisses;
  int GlissesLances = 0;
  // Plays what befalls the program while it waits in a box (called once the box is recorded).
  std::function<void(const TBoiteVue&)> PendantUneBoite;

  // The boxes shown since the last take, in order; the record is emptied.
  std::vector<TBoiteVue> Prendre();
  // Their texts.
  std::vector<QString> PrendreTextes();

  // What the test did not script, one line each; empty when all went as scripted.
  std::vector<QString> Imprevus() const;

 private:
  std::vector<TBoiteVue> Boites;
  // Choosers, dialogs and drags shown without a script.
  std::vector<QString> SansScript;
};

// The scripted interaction installed for the current test.
TInteractionScriptee& Utilisateur();
// Installs a fresh one (done before each test).
void ReinitialiserUtilisateur();
// Fails the current test with each thing its user did not script (done after each test).
void VerifierUtilisateur();
