#pragma once
// The access-code fields of the panel and repeater dialogs: four letters among A, B, C and D.
class QLineEdit;

// Makes the edit an access-code field: at most 4 characters, typed letters become capitals, and
// any change (typed or assigned) that brings a character other than A, B, C or D empties it and
// shows the text texteRefus.
void PreparerEditCode(QLineEdit* edit, int texteRefus);

// True when both codes hold 4 letters, or when both are empty and sansCodeAdmis (a repeater is
// created with no code set); otherwise text 248 is shown.
bool CodesComplets(const QLineEdit* niveau2, const QLineEdit* niveau3, bool sansCodeAdmis);
