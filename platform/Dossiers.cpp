/*
 * Finds the program folder and the temporary folder from environment variables and the system.
 */
#include "platform/Dossiers.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path DossierProgramme() {
  // A set but empty BRENLOW_HOME counts as unset.
  if (const char* home = std::getenv("BRENLOW_HOME"); home != nullptr && *home != '\0')
    return std::filesystem::absolute(home);
  std::error_code erreur;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", erreur);
  // If the executable's link cannot be read, the working folder is used.
  if (erreur) return std::filesystem::current_path();
  return executable.parent_path();
}

std::filesystem::path FichierProgramme(const std::filesystem::path& nom) {
  return DossierProgramme() / nom;
}

std::filesystem::path DossierTemporaire() {
  const char* variable = std::getenv("TMPDIR");
  const std::filesystem::path nomme =
      std::filesystem::path(variable != nullptr ? variable : "").lexically_normal();
  // "/" normalises to a root with no relative path, and an unset or relative TMPDIR is not
  // absolute; all of these give /tmp.
  if (nomme.is_absolute() && nomme.has_relative_path()) return nomme;
  return "/tmp";
}
