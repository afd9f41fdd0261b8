// Reading the game's assets, and reading and safely writing the player's files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvash {

std::string assetPath(std::string_view name);
std::string writablePath(std::string_view name);

bool fileExists(const std::string& path);

/// All bytes of a regular file, or nothing if it cannot be read or is longer than `limit`.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = std::size_t{1} << 20);

/// Whatever happens, a crash or a power cut included, the file holds either its old bytes or all of the new ones.
/// False if it still holds the old ones.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace korvash
