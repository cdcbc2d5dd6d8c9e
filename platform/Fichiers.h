#pragma once
// File names travel through the program as Windows-1252 text (the model's strings); the file
// system gets them as paths. The one conversion each way, and whole-file reads.
#include <filesystem>
#include <optional>
#include <string>

std::filesystem::path CheminDepuisAnsi(const std::string& nom);
std::string AnsiDepuisChemin(const std::filesystem::path& chemin);
// True when both names designate the same file, compared as canonical paths (either may be
// missing).
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> LireFichier(const std::filesystem::path& chemin);
