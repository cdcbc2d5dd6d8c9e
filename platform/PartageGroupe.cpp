/*
 * Adds to the file the group read and write bits its folder has, only when the folder is
 * group-writable and shares the file's group, and calls fchmod only when the mode changes.
 */
#include "platform/PartageGroupe.h"

#include <sys/stat.h>

#include <cerrno>

#include "platform/Fichiers.h"

int PartagerAvecLeGroupe(int descripteur, const std::filesystem::path& chemin) {
  struct stat fichier {}, partage {};
  if (::fstat(descripteur, &fichier) != 0 || ::stat(DossierDe(chemin).c_str(), &partage) != 0)
    return errno;
  if ((partage.st_mode & S_IWGRP) == 0 || fichier.st_gid != partage.st_gid) return 0;
  const mode_t droits = fichier.st_mode | (partage.st_mode & (S_IRGRP | S_IWGRP));
  if ((droits & 07777) == (fichier.st_mode & 07777)) return 0;
  return ::fchmod(descripteur, droits & 07777) == 0 ? 0 : errno;
}
