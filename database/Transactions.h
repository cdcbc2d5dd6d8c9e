#pragma once
class FireBEmbed;

// Rolls the session's transaction back after a failure; an error of the rollback itself is
// dropped (the engine ends the transaction with the attachment).
void AnnulerTransaction(FireBEmbed* base);
