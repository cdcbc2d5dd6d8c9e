/*
 * Joins this process to Groupe, sets umask 022 and gives the folder to AutreMembre with the chosen
 * mode. The destructor puts back the saved umask and group list, so the object must outlive the
 * test's file work.
 */
#include "tests/commun/DossierDeGroupe.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

TDossierDeGroupe::TDossierDeGroupe(const std::filesystem::path& dossier, mode_t mode) {
  // The first call, with a count of zero, only returns how many groups there are; the second fills
  // the list that the destructor restores.
  Groupes.resize(static_cast<std::size_t>(getgroups(0, nullptr)));
  getgroups(static_cast<int>(Groupes.size()), Groupes.data());
  std::vector<gid_t> avecGroupe = Groupes;
  avecGroupe.push_back(Groupe);
  EXPECT_EQ(setgroups(avecGroupe.size(), avecGroupe.data()), 0);
  Masque = umask(022);
  std::filesystem::create_directories(dossier);
  EXPECT_EQ(chown(dossier.c_str(), AutreMembre, Groupe), 0);
  // After the owner: a change of owner takes the set-id bits away.
  EXPECT_EQ(chmod(dossier.c_str(), mode), 0);
}

TDossierDeGroupe::~TDossierDeGroupe() {
  umask(Masque);
  setgroups(Groupes.size(), Groupes.data());
}

void TDossierDeGroupe::LaisserParLAutre(const std::filesystem::path& fichier,
                                        const std::string& octets) const {
  std::filesystem::remove(fichier);
  std::ofstream(fichier, std::ios::binary) << octets;
  EXPECT_EQ(chown(fichier.c_str(), AutreMembre, Groupe), 0);
  EXPECT_EQ(chmod(fichier.c_str(), 0644), 0);
}

std::string TDossierDeGroupe::Acces(const std::filesystem::path& fichier) {
  struct stat etat {};
  // lstat describes a symbolic link itself, not its target.
  if (lstat(fichier.c_str(), &etat) != 0) return "absent";
  char texte[32];
  // Masking with 07777 keeps the set-id, sticky and permission bits, giving "12346 2775" for the
  // default folder mode.
  std::snprintf(texte, sizeof texte, "%u %04o", static_cast<unsigned>(etat.st_gid),
                static_cast<unsigned>(etat.st_mode & 07777));
  return texte;
}
