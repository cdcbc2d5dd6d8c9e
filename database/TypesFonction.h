#pragma once
// What the program itself knows of the function rows: the type codes it gives or looks for
// (fonction.IDTypeFonction and typefonction.IDTypeFonction; the other types are read and shown by
// name), and the conformity limit of the delays, which a row counts in steps of 10 s.

// Unscoped so that the codes compare with the integers the reads return.
enum TIdTypeFonction : int {
  itfCommandeParRupture = 4,  // a new function of racks 1 to 30
  itfUGAIGH = 5,
  itfUGA = 9,
  itfMasquee = 10,  // every function of rack 0
};

// The restricted-alarm delay of a UGA conforms up to 30 steps (300 s); the duration of a UGA, and
// of a UGA-command function, is at least that, which is where a new UGA starts.
inline constexpr int LimiteConforme = 30;
