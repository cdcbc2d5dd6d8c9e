#pragma once
#include <memory>
#include <string>
#include <vector>

class FireBEmbed;
namespace fb {
class Transaction;
}  // namespace fb

// A stretch of work that runs in one write transaction owned by the caller: while the scope
// lives, the primitives and the record reads of the session run in it and never commit. Valider
// keeps the work (the outermost scope commits); a scope that ends without Valider undoes it. A
// scope opened inside another joins it: its work is undone alone (back to a savepoint of its
// own) and the outer scope decides the commit.
class TPorteeTransaction {
 public:
  explicit TPorteeTransaction(FireBEmbed* base);
  ~TPorteeTransaction();
  TPorteeTransaction(const TPorteeTransaction&) = delete;
  TPorteeTransaction& operator=(const TPorteeTransaction&) = delete;

  // False when the transaction could not be started (a session not connected, or the database's
  // message shown): the work then runs as it would outside any scope.
  bool Active() const { return profondeur_ > 0; }
  // Keeps the work; false (after the database's message) when the commit failed, the work then
  // being undone.
  bool Valider();
  // Undoes the work now.
  void Annuler();

 private:
  void Terminer(bool garder);

  FireBEmbed* base_;
  int profondeur_ = 0;  // the scope's depth, 1 for the outermost; 0 once ended or never begun
};

// Runs the statements in one transaction, committed only when every one succeeded; otherwise
// undone (the database's message shown) and false.
bool ExecuterEnUneTransaction(FireBEmbed* base, const std::vector<std::string>& instructions);

// Outside a scope, ends the session's transactions after a failure (an error of the rollback
// itself is dropped: the engine ends the transaction with the attachment). Inside a scope the
// scope's owner decides: only the failed statement is released.
void AnnulerTransaction(FireBEmbed* base);
