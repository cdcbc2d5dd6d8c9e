#pragma once
#include <string>
#include <vector>

class FireBEmbed;

// Runs the statements in the session's transaction, committed only when every one succeeded;
// otherwise rolled back (the database's message shown) and false.
bool ExecuterEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions);

// Rolls the session's transaction back after a failure; an error of the rollback itself is
// dropped (the engine ends the transaction with the attachment).
void AnnulerTransaction(FireBEmbed* base);
