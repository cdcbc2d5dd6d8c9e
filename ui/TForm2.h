#pragma once
// The please-wait window: shown without modality before a long step that runs without pumping
// messages, so it is painted at once when shown; closed and deleted by the code that showed it.
//
// While it is up no box, chooser or dialog may lie under it: each one takes it down first, and it
// comes back only when the work it announces goes on (Reprendre), never for a box that ends it.
#include <QFrame>
#include <memory>

class QLabel;
class TInteraction;

class TForm2 : public QFrame {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  // Shows the window with the text of that number and paints it before returning.
  static std::unique_ptr<TForm2> Montrer(int texte);
  static std::unique_ptr<TForm2> Montrer(const QString& texte);
  // The work goes on: the window shown last comes back when a box took it down.
  static void Reprendre();

  QLabel* Label1 = nullptr;

 private:
  class TSousLesBoites;
  // Shown and painted now: the long step that follows dispatches nothing.
  void Peindre();
  bool CacheeParUneBoite = false;
  // The one shown before this one, which Reprendre serves again once this one goes.
  TForm2* Precedente = nullptr;
  TSousLesBoites* SousLesBoites = nullptr;
};
