#pragma once
#include <string>

// The program's version as four numbers joined by "." (the build's version, missing numbers 0).
std::string LireVersionExe();
