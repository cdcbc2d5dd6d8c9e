#pragma once
// The database file the program itself leaves at the end of a session is known to be its own: its
// identity (device, inode, size, and the time of its last change to the nanosecond, which neither
// a copy nor a write can set back) is recorded in a small file beside it. A start that finds the
// file exactly so needs no check of it; any other (a session stopped in the middle, a file put
// there by someone, one written over in place) is checked.
#include <filesystem>

// Records the file as it stands now; nothing when it cannot be (the next start then checks it).
void NoterBaseConnue(const std::filesystem::path& fichier);
// Whether the file is still exactly the one last recorded.
bool BaseConnue(const std::filesystem::path& fichier);
