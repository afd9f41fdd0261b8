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
/// False if it still holds the old ones. Only one process may write into a folder at a time: see FolderLock.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view bytes);

/// Keeps every other process out of a folder of saved games for as long as it lives, so that two copies of the game
/// never save over each other's turns. The system lets go of it when the process ends, however it ends, so a game
/// that was killed or crashed never keeps the next start out. Taking it creates and changes nothing in the folder.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// Another copy of the game holds the folder, and this one must leave it alone.
    bool heldElsewhere() const { return elsewhere; }

private:
    int descriptor;
    bool elsewhere = false;
};

} // namespace korvash
