// Reading and writing whole files, and the error that stops the build when a source is broken.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvash::bake {

using Path = std::filesystem::path;

// Names the file at fault and the reason, in the form that compilers use.
class BakeError : public std::runtime_error {
public:
    template <typename... Values>
    BakeError(const Path& file, fmt::format_string<Values...> reason, Values&&... values)
        : std::runtime_error(file.string() + ": error: " + fmt::format(reason, std::forward<Values>(values)...))
    {
    }
};

std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view content);

// Writes the make rule that tells the build system when `output` has to be made again.
void writeDependencies(const Path& file, const Path& output, std::span<const Path> sources);

} // namespace korvash::bake
