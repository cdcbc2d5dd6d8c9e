#pragma once
// The function types a project file carries hold codes the program builds on: a function's type
// code picks its rules and its record in the panel's image, its type fills one byte of that
// record. Such a value out of its range refuses the file.
#include <string>
#include <vector>

#include "database/ControleInstruction.h"

// The values out of their range among the rows read, each named by its line (lignes gives the
// line of each row) as "ligne 7 : NUMFACETTE = 2147483647, attendu de 0 à 9"; empty when all
// hold.
std::vector<std::string> ValeursReferenceHorsLimites(const std::vector<TInsertion>& insertions,
                                                     const std::vector<int>& lignes);
