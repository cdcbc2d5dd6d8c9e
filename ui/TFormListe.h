#pragma once
// The chooser of numbers, slots, zones or racks: a small dialog without border icons that stays on
// top, one list filling it. Its first line (text 24) chooses nothing; what is chosen from the
// other lines is appended to the main window's ListeNumeros (as numbers) or ListeChoix (as texts).
// It closes on a plain click, a second Shift-click, the release of Ctrl (the lines selected
// chosen), Enter (likewise) or Escape (nothing chosen); a Ctrl-click or a first Shift-click keep it
// open so that more lines can be selected.
#include <QDialog>
#include <QString>
#include <optional>
#include <utility>

class QListWidget;

class TFormListe : public QDialog {
  Q_OBJECT

 public:
  // Bits of the flags.
  static constexpr int Textes = 1;      // the lines chosen are returned as texts in ListeChoix
  static constexpr int Plusieurs = 2;   // several lines may be chosen

  TFormListe(QWidget* proprietaire, int drapeaux);

  QListWidget* ListeAdresse = nullptr;

  void AjouterLigne(const QString& ligne);
  // Height for the largest number offered (or the number of lines): item height x (nombre + 1,
  // at most 11) + 35.
  void AjusterHauteur(int nombre);

  // The list's events: a mouse button released with that keyboard state, a key released.
  void ListeAdresseMouseUp(Qt::KeyboardModifiers touches);
  void ListeAdresseKeyUp(int touche);
  // Appends the lines selected after the first to ListeChoix or ListeNumeros.
  void RecupererSelection();

 protected:
  void showEvent(QShowEvent* evenement) override;

 private:
  bool PremiereLigneChoisie() const;
  const int Drapeaux;
  int Compteur = 0;
};

// The chooser placed with its top left corner at that point of the main window's client area and
// shown modally; its result code.
int MontrerChoix(TFormListe& choix, const QPoint& point);

// The two numbers of a chooser line made of two words each followed by a number ("ECS 2 Zone 7"
// with "ECS" and "Zone", "CMSI 1 Rack 3" with "CMSI" and "Rack"); none for any other line.
std::optional<std::pair<int, int>> NumerosDeLigne(const QString& ligne, const QString& premier,
                                                  const QString& second);
