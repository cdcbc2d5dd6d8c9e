#pragma once
// A file created under a name that nothing holds yet: never an existing file, nor wherever a
// link planted under that name (in a folder others may write in) would lead.
#include <filesystem>
#include <optional>
#include <string_view>

// Creates the file (with the access given, else the usual one; one of the program's own files
// in a folder shared by a group, partage, also with the rights the folder grants its group:
// PartagerAvecLeGroupe) and writes the bytes into it, then, when asked, onto the disk. 0, or the
// system's error number (EEXIST when the name is taken, by a link too); a file that could not be
// written whole is removed.
int EcrireNouveauFichier(const std::filesystem::path& chemin, std::string_view contenu,
                         bool surDisque, std::optional<std::filesystem::perms> droits = {},
                         bool partage = false);

// Creates the file, this user's alone (a copy of someone's file in a folder every account
// shares), and copies into it the bytes of the regular file source. 0, or the system's error
// number (EINVAL when the source is no regular file); a file that could not be written whole is
// removed.
int CopierDansNouveauFichier(const std::filesystem::path& source,
                             const std::filesystem::path& chemin);
