#pragma once
// A picture or text laid on a pane that stands for a model object: it holds the object in Tag and
// hands its mouse and drag events to the handlers its owner sets (a handler left empty ignores
// the event). Drops are accepted only once a drag-over handler is set.
#include <QLabel>
#include <functional>

class QDragMoveEvent;
class QDropEvent;
class QMouseEvent;
class TAdresse;

class ObjectLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ObjectLabel(QWidget* parent = nullptr);

  TAdresse* Tag = nullptr;

  using GestionSouris = std::function<void(ObjectLabel*, QMouseEvent*)>;
  GestionSouris SurAppui;        // mouse down
  GestionSouris SurDeplacement;  // mouse move
  GestionSouris SurRelache;      // mouse up
  std::function<void(ObjectLabel*)> SurClic;
  std::function<void(ObjectLabel*)> SurDoubleClic;
  // Accepts or refuses the drag over the control (event->accept / ignore).
  std::function<void(ObjectLabel*, QDragMoveEvent*)> SurGlisserDessus;
  std::function<void(ObjectLabel*, QDropEvent*)> SurDeposer;

  void FixerGestionGlisser(std::function<void(ObjectLabel*, QDragMoveEvent*)> dessus,
                           std::function<void(ObjectLabel*, QDropEvent*)> depot);
  // Forgets every handler and the object (the control stays, empty).
  void Oublier();

 protected:
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;
  void mouseDoubleClickEvent(QMouseEvent* evenement) override;
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dragMoveEvent(QDragMoveEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;

 private:
  // A click is a press and a release of the left button over the control.
  bool AppuiGauche = false;
};
