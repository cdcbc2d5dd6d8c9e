#pragma once
// The system's refusals of a file, told to the user in French.
#include <QString>

// Why the system refused to read or write a file, as the end of a sentence naming the place
// concerned (the file, or the folder it is written in): a full disk, no rights, a read-only disk,
// a disk that fails, a missing folder; any other error number in the system's own words.
QString RaisonSysteme(int erreur, const QString& lieu);
