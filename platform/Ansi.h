#pragma once
// The program's 8-bit code page is Windows-1252 whatever the machine's locale: model texts, SQL and
// files hold those bytes; widgets get QString only through this pair.
#include <QString>
#include <string>
#include <string_view>

// Text for the widgets from Windows-1252 bytes.
QString DepuisAnsi(std::string_view texte);
// Windows-1252 bytes from a widget text; a character without a byte in the code page becomes '?'.
std::string VersAnsi(const QString& texte);
