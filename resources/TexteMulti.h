#pragma once
#include <QString>
#include <string>

// User-interface text for a number (0..257); "[texte N]" for a number without text.
QString TexteMulti(int numero);
// The same text in the program's 8-bit code page (Windows-1252).
std::string TexteMultiAnsi(int numero);
