#pragma once
// An exclusive claim shared by the processes of the machine: an advisory lock on a file of its
// own. The system lets it go with the process, so a start that was killed never leaves a claim
// behind.
#include <chrono>
#include <filesystem>

class TVerrouExclusif {
 public:
  explicit TVerrouExclusif(std::filesystem::path fichier);
  // Removes the file, then lets the claim go.
  ~TVerrouExclusif();
  TVerrouExclusif(const TVerrouExclusif&) = delete;
  TVerrouExclusif& operator=(const TVerrouExclusif&) = delete;

  // Waits at most that long for the claim; false when another process still holds it. A file
  // that cannot be created, or a symbolic link standing under its name (ELOOP), raises
  // std::filesystem::filesystem_error.
  bool Prendre(std::chrono::milliseconds attente);

 private:
  std::filesystem::path Fichier;
  int Descripteur = -1;
};
