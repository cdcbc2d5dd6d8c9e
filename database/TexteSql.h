#pragma once
// Text values in SQL statements. A project file holds one statement a line, split at every ";"
// and ended at the first "|", with '"' standing for the quote: a text holding one of those, or a
// line break, would make the saved file unreadable, so it never reaches the database.
#include <string>

// True when the text can be stored (and saved in a project file).
bool TexteAdmis(const std::string& texte);
// TexteAdmis, with a message naming the refused characters when it is not.
bool VerifierTexte(const std::string& texte);
// The text as an SQL literal: between single quotes, every single quote doubled.
std::string TexteSql(const std::string& texte);
