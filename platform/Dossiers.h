#pragma once
#include <filesystem>

// The program folder holds the database, the scripts and the files the program writes beside
// itself: the executable's folder, or BRENLOW_HOME when that variable is set.
std::filesystem::path DossierProgramme();
// A file of the program folder.
std::filesystem::path FichierProgramme(const std::filesystem::path& nom);
