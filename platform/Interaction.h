#pragma once
// Every modal interaction of the program (message boxes, questions, file choosers, dialog
// showings, the print dialog, drags) goes through this one replaceable interface: the program uses Qt's boxes, the tests
// script the answers and read back what was shown.
#include <QString>
#include <memory>
#include <optional>
#include <string>

class QDialog;
class QDrag;
class QPrinter;

enum class TIcone { Aucune, Information, Avertissement, Erreur, Question };
enum class TBoutons { Ok, OuiNon, OuiNonAnnuler, OkAnnuler };
enum class TReponse { Ok, Oui, Non, Annuler };

class TInteraction {
 public:
  virtual ~TInteraction() = default;
  // A box whose caption is the application's ("Brenlow-PC") unless another is given.
  virtual TReponse Boite(const QString& texte, TBoutons boutons, TIcone icone,
                         const QString& titre) = 0;
  virtual std::optional<QString> FichierAOuvrir(const QString& titre, const QString& filtre,
                                                const QString& dossier) = 0;
  // With type, receives the type chosen among those of the filter ("a (*.a);;b (*.b)"), from 0.
  virtual std::optional<QString> FichierAEnregistrer(const QString& titre, const QString& filtre,
                                                     const QString& dossier,
                                                     int* type = nullptr) = 0;
  // Shows a dialog modally; the dialog's result code.
  virtual int Montrer(QDialog& dialogue) = 0;
  // The print dialog on that printer: true when the user chose to print, the printer then set up
  // as chosen (which printer, or which file); false when cancelled.
  virtual bool ChoisirImprimante(QPrinter& imprimante) = 0;
  // Carries a drag (a move) until it is dropped or given up; returns once it has ended.
  virtual void Glisser(QDrag& glisse) = 0;
};

// The caption of the program's boxes.
QString TitreApplication();

TInteraction& Interaction();
// Installs another implementation (tests); returns the one it replaces.
std::unique_ptr<TInteraction> InstallerInteraction(std::unique_ptr<TInteraction> nouvelle);

// Shorthands for the usual boxes. The std::string forms take Windows-1252 text.
void AfficherMessage(const QString& texte, TIcone icone = TIcone::Aucune);
void AfficherMessage(const std::string& texte, TIcone icone = TIcone::Aucune);
TReponse PoserQuestion(const QString& texte, TBoutons boutons = TBoutons::OuiNon,
                       TIcone icone = TIcone::Question);
TReponse PoserQuestion(const std::string& texte, TBoutons boutons = TBoutons::OuiNon,
                       TIcone icone = TIcone::Question);
