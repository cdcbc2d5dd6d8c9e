#include "platform/Reglages.h"

#include <QSettings>
#include <memory>

namespace {

QString& FichierReglages() {
  static QString fichier;
  return fichier;
}

std::unique_ptr<QSettings> OuvrirReglages() {
  if (!FichierReglages().isEmpty())
    return std::make_unique<QSettings>(FichierReglages(), QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QStringLiteral("Valtoria"), QStringLiteral("Brenlow"));
}

}  // namespace

std::optional<QString> LireReglage(const QString& nom) {
  const auto reglages = OuvrirReglages();
  if (!reglages->contains(nom)) return std::nullopt;
  return reglages->value(nom).toString();
}

bool EcrireReglage(const QString& nom, const QVariant& valeur) {
  const auto reglages = OuvrirReglages();
  reglages->setValue(nom, valeur);
  reglages->sync();
  return reglages->status() == QSettings::NoError;
}

void FixerFichierReglages(const QString& chemin) { FichierReglages() = chemin; }
