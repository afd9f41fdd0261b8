// A game file as plain text.
#pragma once

#include <optional>
#include <string>

namespace korvash {

/// The running game, or nothing if it holds a value for which gameFromText() would turn the text down.
std::optional<std::string> gameToText();

/// Whether gameFromText() would accept the text.
bool holdsPlayableGame(const std::string& text);

/// Replaces the running game; what the text leaves out is as in a new game. False, with nothing changed, if the text
/// is no JSON object or holds a value that the game cannot run on. Any bytes will do.
[[nodiscard]] bool gameFromText(const std::string& text);

} // namespace korvash
