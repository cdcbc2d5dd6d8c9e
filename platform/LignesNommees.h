#pragma once
// The list a report box names: one item a line, at most twenty so the box stays within the
// screen, then how many more there are.
#include <cstddef>
#include <functional>
#include <string>

// Each of the first twenty items (ligne(i) for i from 0) after a line break, then, when there
// are more, a line "et N autres.". Only the items named are asked for.
std::string LignesNommees(std::size_t nombre, const std::function<std::string(std::size_t)>& ligne);
