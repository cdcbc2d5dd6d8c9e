#pragma once
// Values kept between runs (the last configuration file), in the user's settings of the
// organisation "Valtoria", application "Brenlow".
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// Reads a value without creating anything; nothing when absent.
std::optional<QString> LireReglage(const QString& nom);
// Writes the values together, creating the key when missing; the file is replaced only once it
// holds them all, on the disk. Nothing, or the text telling the user why they were not stored.
std::optional<QString> EcrireReglages(const std::vector<std::pair<QString, QVariant>>& valeurs);
// One value; false when it could not be stored.
bool EcrireReglage(const QString& nom, const QVariant& valeur);
// Tests (and only they) keep the settings in a file of their own; an empty path restores the
// user's settings.
void FixerFichierReglages(const QString& chemin);
