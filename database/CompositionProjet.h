#pragma once
// What a save and the backup an open makes share: the text of a project file composed from the
// dump views, then written over the file. Neither shows anything: each tells its failure as the
// message to show, so the backup can be composed on a thread of its own.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "database/ControleInstruction.h"
#include "platform/Fichiers.h"
#include "platform/firebird/Firebird.h"

// The whole text of the file: the rows of the dump views, read through statements of the
// transaction (started by the caller, which ends it), one line each, every line read back
// through the open's own check, then the CRC line. The message to show when a line would not
// open again (a text the file cannot hold); the database's errors pass to the caller.
std::optional<std::string> ComposerProjet(const std::shared_ptr<fb::Database>& base,
                                          const std::shared_ptr<fb::Transaction>& transaction,
                                          const TColonnesConfiguration& colonnes,
                                          std::string& contenu);

// Writes the text over the file (whole, or not at all), the file as it was first copied once to
// its ".sav" copy; without that copy the file is not overwritten either. The message to show when
// it failed. A link under either name is followed or replaced as told (Fichiers.h).
std::optional<std::string> EcrireProjet(const std::string& fichier, const std::string& contenu,
                                        TLien lien = TLien::Suivre);
