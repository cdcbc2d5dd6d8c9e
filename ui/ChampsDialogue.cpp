#include "ui/ChampsDialogue.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "resources/TexteMulti.h"

QString TexteTemporisation(int position) {
  const int secondes = position * 10;
  if (secondes < 60) return QString::number(secondes) + TexteMulti(82);
  return QString::number(secondes / 60) + TexteMulti(84) + QString::number(secondes % 60) +
         TexteMulti(82);
}

QString TexteDuree(int position) {
  return position == 0 ? TexteMulti(83) : TexteTemporisation(position);
}

int ValeurEdit(const QLineEdit* edit) { return edit->text().toInt(); }

void LimiterAuxChiffres(QLineEdit* edit) {
  edit->setMaxLength(5);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}
