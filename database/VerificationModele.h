#pragma once
// What makes the empty model unfit for the opens to copy: made from another schema than the
// program's (a model an earlier build left), without tables, lacking an object of the schema
// (one dropped since), holding rows, or unreadable.
#include <QString>
#include <memory>
#include <optional>

#include "platform/firebird/Firebird.h"

// Read through an attachment to a copy of the model: why it is unfit, or nothing when it is sound.
std::optional<QString> DefautModele(const std::shared_ptr<fb::Database>& copie);
// The same for a model whose copy the engine would not attach, or read, as a database.
QString ModeleEndommage(const fb::Error& erreur);
