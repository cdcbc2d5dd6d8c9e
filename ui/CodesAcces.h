#pragma once
// The access-code fields of the panel and repeater dialogs: letters among A, B, C and D, four at
// most (a panel's codes hold exactly four).
class QLineEdit;

// Makes the edit an access-code field: at most 4 characters, typed letters become capitals, and
// any change (typed or assigned) that brings a character other than A, B, C or D empties it and
// shows the text texteRefus.
void PreparerEditCode(QLineEdit* edit, int texteRefus);

// True when both codes of a panel hold 4 letters; otherwise text 248 is shown.
bool CodesComplets(const QLineEdit* niveau2, const QLineEdit* niveau3);
