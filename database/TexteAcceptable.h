#pragma once
// Texts that a project file could not hold: its loader cuts statements at ";" and stops at "|",
// its writer turns '"' into a single quote, and every statement is one line. Such texts are
// refused before they reach the database.
#include <initializer_list>
#include <string_view>

// False when the text holds ';', '|', '"', CR or LF.
bool TexteAcceptable(std::string_view texte);

// Tells the user which text was refused and why (message box).
void SignalerTexteRefuse(std::string_view texte);

// True when every text is acceptable; otherwise shows why in a message box and returns false.
bool ControlerTextes(std::initializer_list<std::string_view> textes);
