// Turns a maze drawn in characters (see assets/levels/README.md) into the list of numbers that the game loads.
#pragma once

#include "files.h"

#include <string>

namespace korvash::bake {

// The text of the .lev file: 27 x 20 cell codes, six starts, the time value and the payment, one number a line.
std::string compileLevel(const Path& source);

} // namespace korvash::bake
