#pragma once
// File names travel through the program as Windows-1252 text (the model's strings); the file
// system gets them as paths. The one conversion each way, and whole-file reads and writes.
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::filesystem::path CheminDepuisAnsi(const std::string& nom);
std::string AnsiDepuisChemin(const std::filesystem::path& chemin);
// The folder that holds the file ("." for a bare name).
std::filesystem::path DossierDe(const std::filesystem::path& chemin);
// True when both names designate the same file, compared as canonical paths (either may be
// missing).
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);
// Whose file a write replaces. A file the user named (a project file, a report, an export:
// Suivre) is written where a link under its name leads, keeps the access it was given, and is
// refused when the user made it read-only. The program's own files in its folder, which other
// accounts and machines may share (Remplacer), replace whatever stands under their name whenever
// the folder lets this user write there: a link (never written through) or a file another
// account of the folder's group left; they keep the access of the file they replace and get the
// rights the folder grants its group (PartagerAvecLeGroupe).
enum class TLien { Suivre, Remplacer };

// The file's bytes; nothing when it cannot be read, or when it is no regular file: a pipe or a
// device would be read without end, or wait for a writer. For the program's own files
// (TLien::Remplacer) a link under the name is none of them and is not read either.
std::optional<std::string> LireFichier(const std::filesystem::path& chemin,
                                       TLien lien = TLien::Suivre);

// Writes the bytes beside the file, forces them to the disk and renames them over it once every
// write, the flush and the close succeeded, so a failed write leaves the file as it was (or
// absent). A file of the user's that may not be written (made read-only) is refused. What
// earlier writes of the file stopped in the middle left beside it is removed first. 0, or the
// system's error number (RaisonSysteme tells it).
int EcrireFichier(const std::filesystem::path& chemin, std::string_view contenu,
                  TLien lien = TLien::Suivre);
// The same for a text whose lines end with "\n": the files the program writes end their lines
// with CR LF.
int EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte,
                       TLien lien = TLien::Suivre);
// Why the file could not be written (RaisonSysteme), naming it, or its folder when the folder
// refused the new file (always, for the program's own files: only the folder can refuse them).
QString RaisonEcriture(int erreur, const std::filesystem::path& chemin,
                       TLien lien = TLien::Suivre);

// Returns once what was written to the file, or the names changed in the folder, is on the disk: 0,
// or the system's error number.
int SynchroniserSurDisque(const std::filesystem::path& chemin);

// A copy of the file under the other name, unless that name exists (an existing copy is never
// replaced) or the file cannot be read (nothing to copy). The copy is written like any file of
// the program: whole, or not at all. 0, or the system's error number when the copy could not be
// written.
// Replacing links (the program's own files), a link under either name is none of them: nothing is
// read through it, and one under the copy's name is replaced like a missing copy.
int CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie,
                    TLien lien = TLien::Suivre);
