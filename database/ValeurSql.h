#pragma once
// The one way a text value enters an SQL statement: between single quotes, every single quote
// inside it written twice, so a label such as "l'entrée" is stored as typed.
#include <string>
#include <string_view>

std::string ValeurSql(std::string_view texte);
