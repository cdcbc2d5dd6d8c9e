#pragma once
// The please-wait window: shown without modality before a long step that runs without pumping
// messages, so it is painted at once when shown; closed and deleted by the code that showed it.
#include <QFrame>
#include <memory>

class QLabel;

class TForm2 : public QFrame {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Shows the window with the text of that number and paints it before returning.
  static std::unique_ptr<TForm2> Montrer(int texte);

  QLabel* Label1 = nullptr;
};
