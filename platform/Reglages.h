#pragma once
// Values kept between runs (the last configuration file), in the user's settings of the
// organisation "Valtoria", application "Brenlow".
#include <QString>
#include <QVariant>
#include <optional>

// Reads a value without creating anything; nothing when absent.
std::optional<QString> LireReglage(const QString& nom);
// Writes a value, creating the key when missing; false when it could not be stored.
bool EcrireReglage(const QString& nom, const QVariant& valeur);
// Tests (and only they) keep the settings in a file of their own; an empty path restores the
// user's settings.
void FixerFichierReglages(const QString& chemin);
