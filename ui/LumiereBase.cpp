#include "ui/LumiereBase.h"

#include <QMetaObject>
#include <QPainter>

#include "database/FireBEmbed.h"

LumiereBase::LumiereBase(QWidget* parent) : QWidget(parent) { setFixedSize(22, 18); }

QColor LumiereBase::Couleur() {
  const bool connecte = BaseConfig != nullptr && BaseConfig->Connecte;
  return connecte ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

void LumiereBase::paintEvent(QPaintEvent*) {
  const QColor couleur = Couleur();
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setBrush(couleur);
  const QRect cadre = rect().adjusted(1, 1, -1, -1);
  // A disc as high as the panel, against its left edge.
  peintre.drawEllipse(QRect(cadre.left(), cadre.top(), cadre.height(), cadre.height()));
  if (couleur == QColor(255, 0, 0) && !BaseConfig->Perdue) {
    // Without a database nothing can be edited: the window closes, which ends the program. A
    // session lost on the way leaves the window to the user, who was told.
    if (QWidget* fenetre = window())
      QMetaObject::invokeMethod(fenetre, &QWidget::close, Qt::QueuedConnection);
  }
}
