// The player's files are shifted byte by byte with a key. That discourages casual editing; it is no encryption.
#pragma once

#include <string>

namespace korvash {

std::string scramble(std::string text);
std::string unscramble(std::string bytes);

} // namespace korvash
