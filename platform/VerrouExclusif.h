#pragma once
// An exclusive claim on a folder, shared by the processes of the machine: an advisory lock on the
// folder itself. Every account that may work in the folder can open it for reading, so the claim
// needs no right on a file that another account made there, and nothing is written in the
// folder. The system lets it go with the process, so a start that was killed never leaves a
// claim behind.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

class TVerrouExclusif {
 public:
  explicit TVerrouExclusif(std::filesystem::path dossier);
  ~TVerrouExclusif();
  TVerrouExclusif(const TVerrouExclusif&) = delete;
  TVerrouExclusif& operator=(const TVerrouExclusif&) = delete;

  // Waits at most that long for the claim; false when another process (or another claim of this
  // one) still holds it. A folder that cannot be opened raises std::filesystem::filesystem_error.
  bool Prendre(std::chrono::milliseconds attente);

 private:
  std::filesystem::path Dossier;
  int Descripteur = -1;
};

// What the system tells of the process holding the claim on a folder: its number, and what its
// own entries say of it (each may be unknown: a process of another account may hide them).
struct TDetenteur {
  pid_t Processus = 0;
  std::optional<uid_t> Utilisateur;
  std::string Compte;     // the account's name, empty when unknown
  std::string Programme;  // the program's name, empty when unknown
  std::optional<std::chrono::system_clock::time_point> Debut;
};

// The holder of the claim on the folder; nothing when none holds it, or when the system does not
// tell (a process of another namespace).
std::optional<TDetenteur> DetenteurDe(const std::filesystem::path& dossier);
