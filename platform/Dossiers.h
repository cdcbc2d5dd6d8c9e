#pragma once
#include <filesystem>

// The program folder holds the database, the scripts and the files the program writes beside
// itself: the executable's folder, or BRENLOW_HOME when that variable is set.
std::filesystem::path DossierProgramme();
// A file of the program folder.
std::filesystem::path FichierProgramme(const std::filesystem::path& nom);
// The system's temporary folder: the one TMPDIR names by its whole path, else /tmp. Never the
// root folder: a folder that is missing stays missing (what is to be made there fails and says
// so), instead of leading there.
std::filesystem::path DossierTemporaire();
