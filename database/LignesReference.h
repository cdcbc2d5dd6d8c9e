#pragma once
// The reference rows a configuration builds on (node types, function types, channel modes) are
// the program's own, which every new database holds. A project file brings its own copy: one
// whose copy lacks rows gets the program's rows back, so that nothing of the configuration refers
// to a type or a mode the database does not know.
#include <string>
#include <vector>

class FireBEmbed;

// Inserts each reference row of the program whose key the configuration lacks; a row of the
// configuration is never replaced. The rows inserted, named by table and key ("modedas 9"), in
// the program's order; empty when none was missing (or a table could not be read, its error
// shown).
std::vector<std::string> RetablirLignesReference(FireBEmbed* base);
