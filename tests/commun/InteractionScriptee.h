#pragma once
// Plays the user's part in tests: records every box, chooser, dialog and drag the program shows
// and answers from scripts; with no scripted answer a question gets "Annuler" (or "Non"), a
// chooser nothing, a dialog "rejected", the print dialog is cancelled and a drag is given up at
// once, so no test can ever block
// on a real modal loop.
#include <QString>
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
};

class TInteractionScriptee final : public TInteraction {
 public:
  TReponse Boite(const QString& texte, TBoutons boutons, TIcone icone,
                 const QString& titre) override;
  std::optional<QString> FichierAOuvrir(const QString& titre, const QString& filtre,
                                        const QString& dossier) override;
  std::optional<QString> FichierAEnregistrer(const QString& titre, const QString& filtre,
                                             const QString& dossier) override;
  int Montrer(QDialog& dialogue) override;
  bool ChoisirImprimante(QPrinter& imprimante) override;
  void Glisser(QDrag& glisse) override;

  std::vector<TBoiteVue> Boites;
  std::deque<TReponse> Reponses;
  std::deque<std::optional<QString>> Fichiers;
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

  // The texts shown, in order.
  std::vector<QString> Textes() const;
};

// The scripted interaction installed for the current test.
TInteractionScriptee& Utilisateur();
// Installs a fresh one (done before each test).
void ReinitialiserUtilisateur();
