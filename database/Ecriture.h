#pragma once
// The path of every write to the configuration: the session learns that the configuration changed
// before the statement runs, so it counts as changed even when the statement fails.
#include <string>
#include <vector>

class FireBEmbed;
class TAffectations;

// Clears the session's ConfigSauvee.
void MarquerConfigModifiee(FireBEmbed* base);

// Marks the configuration as changed, then runs the statement (ExecuterSql).
bool Ecrire(FireBEmbed* base, const std::string& sql);

// False, after telling the user which text was refused, when a text value of the list could not be
// saved in a project file.
bool AffectationsAcceptables(const TAffectations& affectations);

// A generic update: debut + the list + fin, refused (message, false, nothing written) when a text
// value could not be saved in a project file.
bool EcrireChamps(FireBEmbed* base, const std::string& debut, const TAffectations& affectations,
                  const std::string& fin);

// Marks the configuration as changed, then calls an insert procedure: the new id, -1 on error.
int CreerNoeud(FireBEmbed* base, const std::string& sql);

// Marks the configuration as changed, then runs the statements in one transaction, committed only
// when every one succeeded and rolled back otherwise (the first failure stops the run and its
// message is shown), so a failure leaves the rows as they were.
bool EcrireEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions);
