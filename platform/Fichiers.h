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
// True when both names designate the same file, compared as canonical paths (either may be
// missing).
bool MemeFichier(const std::filesystem::path& a, const std::filesystem::path& b);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> LireFichier(const std::filesystem::path& chemin);
// A name beside the file that no other call in this process gives: the file's name, the word, the
// process and a count.
std::filesystem::path NomAuPres(const std::filesystem::path& chemin, const std::string& mot);
// Writes the bytes beside the file, forces them to the disk and renames them over it once every
// write, the flush and the close succeeded, so a failed write leaves the file as it was (or
// absent). A link under the name is replaced, never written through. 0, or the system's error
// number (RaisonSysteme tells it).
int EcrireFichier(const std::filesystem::path& chemin, std::string_view contenu);
// Why the file could not be written (RaisonSysteme), naming it, or its folder when the folder
// refused the new file.
QString RaisonEcriture(int erreur, const std::filesystem::path& chemin);
// The same for a text whose lines end with "\n": the files the program writes end their lines
// with CR LF.
int EcrireFichierTexte(const std::filesystem::path& chemin, std::string_view texte);

// Returns once what was written to the file, or the names changed in the folder, is on the disk: 0,
// or the system's error number.
int SynchroniserSurDisque(const std::filesystem::path& chemin);

// Copies the file's bytes to a new file of the other name (whatever stood under that name is
// replaced, a link too), left in the system's cache: whoever uses the copy forces it to the disk.
// 0, or the system's error number (of the read or of the write).
int CopierFichier(const std::filesystem::path& fichier, const std::filesystem::path& copie);

// A copy of the file under the other name, unless that name exists (an existing copy is never
// replaced) or the file cannot be read (nothing to copy). The copy is written like any file of
// the program: whole, or not at all. 0, or the system's error number when the copy could not be
// written.
int CopierSiAbsente(const std::filesystem::path& fichier, const std::filesystem::path& copie);
