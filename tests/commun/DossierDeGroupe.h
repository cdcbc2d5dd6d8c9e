#pragma once
// A folder shared by the accounts of a group, as an installer's program folder may be: the
// group's, set-group-id (its new files get the group), open to the group's writes. Another member
// owns it and leaves its files there as a session with the usual umask 022 makes them (readable
// by all, writable by their owner alone). This process stands for a second member: the group is
// one of its supplementary groups, its own new files get the umask 022 too, and the test drops
// the administrator's powers (TDroitsOrdinaires) around what it tries. Root only: the folder and
// the files are given away.
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class TDossierDeGroupe {
 public:
  static constexpr uid_t AutreMembre = 12345;
  static constexpr gid_t Groupe = 12346;

  // Makes the folder (created when missing) the group's shared folder, with the mode given.
  explicit TDossierDeGroupe(const std::filesystem::path& dossier, mode_t mode = 02775);
  ~TDossierDeGroupe();
  TDossierDeGroupe(const TDossierDeGroupe&) = delete;
  TDossierDeGroupe& operator=(const TDossierDeGroupe&) = delete;

  // A file as the other member leaves it in the folder: its own, the group's, mode 0644.
  void LaisserParLAutre(const std::filesystem::path& fichier, const std::string& octets) const;
  // The file's group and access bits, as "gid mode" (mode in octal), for the messages.
  static std::string Acces(const std::filesystem::path& fichier);

 private:
  std::vector<gid_t> Groupes;
  mode_t Masque = 0;
};
