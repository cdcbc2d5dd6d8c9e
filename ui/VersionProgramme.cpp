#include "ui/VersionProgramme.h"

#include <QString>
#include <QStringList>

std::string LireVersionExe() {
  QStringList nombres = QStringLiteral(BRENLOW_VERSION).split(QLatin1Char('.'));
  while (nombres.size() < 4) nombres << QStringLiteral("0");
  return nombres.mid(0, 4).join(QLatin1Char('.')).toStdString();
}
