#pragma once
// Every file the program finishes under a name of its own before it takes the place of its target
// (a project file, the settings, a new database, the database an open loaded) is named the same
// way beside the target: "<target>.<word>-<machine>-<process>-<count>". A folder may be shared with
// other machines and other accounts: whoever comes next knows from the name alone whether it is a
// leftover of the program's, made on this machine by a process that has ended.
#include <filesystem>
#include <string_view>

// A name beside the target that no other call on this machine gives: the target's name, the word,
// the machine, the process and a count.
std::filesystem::path NomProvisoire(const std::filesystem::path& cible, std::string_view mot);

// Puts the finished file in place of the target: its bytes on the disk, renamed over the target,
// the new name on the disk. 0, or the system's error number; the finished file is then removed
// and the target left as it was. A failure to put the folder's new name on the disk is not one:
// the file is in place.
int MettreEnPlace(const std::filesystem::path& provisoire, const std::filesystem::path& cible);

// Removes beside the target the files of that word left by processes of this machine that have
// ended. Nothing else: another machine's, a running process's (whatever account it runs as), a
// name not of this scheme, a folder.
void SupprimerRestes(const std::filesystem::path& cible, std::string_view mot);
