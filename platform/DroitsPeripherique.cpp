/*
 * Looks up a device file's owning group and its group read-write bits, and the effective user's
 * login name.
 */
#include "platform/DroitsPeripherique.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

TDroitsPeripherique DroitsPeripherique(const std::filesystem::path& chemin) {
  TDroitsPeripherique droits;
  std::error_code erreur;
  droits.Chemin = std::filesystem::canonical(chemin, erreur);
  // When the path cannot be resolved (for instance when it is missing), the name as given is kept.
  if (erreur) droits.Chemin = chemin;
  struct stat etat {};
  // If stat fails, Groupe stays empty and the flag stays false.
  if (stat(droits.Chemin.c_str(), &etat) != 0) return droits;
  if (const group* groupe = getgrgid(etat.st_gid)) droits.Groupe = groupe->gr_name;
  // Both the read and the write bit are needed; read alone gives false.
  droits.GroupeLitEtEcrit = (etat.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
  return droits;
}

std::string NomUtilisateur() {
  if (const passwd* compte = getpwuid(geteuid())) return compte->pw_name;
  return "$USER";
}
