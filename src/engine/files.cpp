#include "engine/files.h"

#include "engine/platform.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korvash {
namespace {

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (number >= 0)
            ::close(number);
    }

    bool write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool flush() const { return ::fsync(number) == 0; }

private:
    int number;
};

} // namespace

std::string assetPath(std::string_view name)
{
    return platform().assetDirectory().append(name);
}

std::string writablePath(std::string_view name)
{
    return platform().writableDirectory().append(name);
}

bool fileExists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path, std::size_t limit)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > limit)
        return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    // No lock here: the game holds its whole folder for its life, and a second lock on it would wait for that one.
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);

    const std::string draftPath = path + ".tmp";
    const Descriptor draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
    if (!draft.write(bytes) || !draft.flush() || std::rename(draftPath.c_str(), path.c_str()) != 0) {
        ::unlink(draftPath.c_str());
        return false;
    }
    folder.flush(); // The new name survives a power cut only once the folder is on disk too.
    return true;
}

// The lock lies on the folder itself, which every copy of the game opens alike, so there is no file of its own to
// create, to leave behind after a crash or to find missing. The descriptor is closed on exec, or a program that the
// game starts, such as the browser for a link, would keep the folder held after the game had ended. Where the
// system cannot lock at all, the game plays on as it did before there was a lock.
FolderLock::FolderLock(const std::string& folder)
    : descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (descriptor >= 0 && ::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        elsewhere = errno == EWOULDBLOCK;
}

FolderLock::~FolderLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

} // namespace korvash
