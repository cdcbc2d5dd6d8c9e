#pragma once
// A program folder may be shared by the accounts of a group: a folder of that group, open to its
// writes, whose set-group-id bit gives its new files that group. The program's own files there
// (its database, its backups, the images it compiles) must stay usable by every member, whatever
// access a member's session gives new files (the usual umask 022 leaves them writable by their
// owner alone).
#include <filesystem>

// Gives the open file (named chemin) the rights to read and write that its folder grants the
// folder's group, when the folder grants that group the right to write and the file belongs to
// it: never more than the folder grants, never to others nor to another group. 0, or the system's
// error number.
int PartagerAvecLeGroupe(int descripteur, const std::filesystem::path& chemin);
