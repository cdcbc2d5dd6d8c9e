#pragma once
// File names travel through the program as Windows-1252 text (the model's strings); the file
// system gets them as paths. The one conversion each way, and whole-file reads and writes.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::filesystem::path CheminDepuisAnsi(const std::string& nom);
std::string AnsiDepuisChemin(const std::filesystem::path& chemin);
// True when both names designate the same file, compared as canonical paths (either may be
// missing).
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> LireFichier(const std::filesystem::path& chemin);
// What a write does with a symbolic link under the file's name: a file the user named is written
// where its link leads; the program's own files (in a folder others may share) replace the link,
// never writing through it.
enum class TLien { Suivre, Remplacer };

// Writes the bytes beside the file and renames them over it once complete, so a failed write
// leaves the file as it was (or absent). False when the file could not be written.
bool EcrireFichier(const std::filesystem::path& chemin, std::string_view contenu,
                   TLien lien = TLien::Suivre);
// The same for a text whose lines end with "\n": the files the program writes end their lines
// with CR LF.
bool EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte);

// Returns once what was written to the file, or the names changed in the folder, is on the disk: 0,
// or the system's error number.
int SynchroniserSurDisque(const std::filesystem::path& chemin);

enum class TCopie { Faite, Inutile, Impossible };
// A copy of the file under the other name, unless that name exists (an existing copy is never
// replaced) or the file cannot be read (Inutile). The copy is written like any file of the
// program: whole, or not at all (Impossible).
// Replacing links (the program's own files), a link under either name is none of them: nothing is
// read through it, and one under the copy's name is replaced like a missing copy.
TCopie CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie,
                       TLien lien = TLien::Suivre);
