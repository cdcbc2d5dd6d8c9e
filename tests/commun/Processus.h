#pragma once
// Processes of their own for the tests of what the program leaves beside its files: one stopped
// in the middle of its work, one still running (as this user or as another account), and the
// names the program gives its files in the making.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Does the action in a process of its own, which is then killed before it can do anything more
// (a program stopped in the middle of a write); returns once it has ended, with its number.
pid_t ProcessusTue(const std::function<void()>& action);

// The one file that a process stopped in the middle of the action (ProcessusTue) left in the
// folder.
std::filesystem::path ResteDUnArret(const std::filesystem::path& dossier,
                                    const std::function<void()>& action);

// A process that runs until this object goes, as the given account when one is given (root only).
class TProcessusVivant {
 public:
  explicit TProcessusVivant(uid_t compte = static_cast<uid_t>(-1));
  ~TProcessusVivant();
  TProcessusVivant(const TProcessusVivant&) = delete;
  TProcessusVivant& operator=(const TProcessusVivant&) = delete;
  pid_t Numero() const { return Numero_; }

 private:
  pid_t Numero_ = -1;
  int Fin_ = -1;  // closed to end it
};

// The name a file in the making takes beside its target: "<target>.<word>-<machine>-<process>-
// <count>", on this machine unless another is named.
std::filesystem::path NomEnCours(const std::filesystem::path& cible, const std::string& mot,
                                 pid_t processus, int compte = 0,
                                 const std::string& machine = std::string());
// The names the next calls of this process will give beside the target for that word, in order.
std::vector<std::filesystem::path> NomsAVenir(const std::filesystem::path& cible,
                                              const std::string& mot, int nombre);
