#pragma once
// Splits an SQL script into its statements, as isql reads it: statements end with the current
// terminator (";" unless "SET TERM x ;" changed it), quoted texts and comments are kept whole.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> DecouperScript(std::string_view script);
