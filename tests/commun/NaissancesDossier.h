#pragma once
// The names that appear in a folder while this object watches it (the system tells each one as
// it is made, even when it goes again at once): what a process wrote there meanwhile, however
// briefly.
#include <filesystem>
#include <set>
#include <string>

class TNaissancesDossier {
 public:
  explicit TNaissancesDossier(const std::filesystem::path& dossier);
  ~TNaissancesDossier();
  TNaissancesDossier(const TNaissancesDossier&) = delete;
  TNaissancesDossier& operator=(const TNaissancesDossier&) = delete;

  // The names made since the last call (or since the watch began).
  std::set<std::string> Nouveaux();

 private:
  int Veille = -1;
};
