/*
 * Reads and writes whole files as raw bytes and builds the one-line make rule of a baked file; one
 * that cannot be opened or written raises a BakeError.
 */
#include "files.h"

#include <fstream>
#include <sstream>

namespace korvash::bake {
namespace {

std::string escapeForMake(const Path& path)
{
    std::string escaped;
    for (const char character : path.string()) {
        if (character == ' ' || character == '#') {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

} // namespace

std::string readFile(const Path& file)
{
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw BakeError(file, "cannot be read");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const Path& file, std::string_view content)
{
    std::ofstream stream(file, std::ios::binary);
    // Flushed before the test, as a failure may show only once the buffered bytes go out.
    if (!(stream << content).flush()) {
        throw BakeError(file, "cannot be written");
    }
}

void writeDependencies(const Path& file, const Path& output, std::span<const Path> sources)
{
    std::string rule = escapeForMake(output) + ':';
    for (const Path& source : sources) {
        rule += ' ' + escapeForMake(source);
    }
    writeFile(file, rule + '\n');
}

} // namespace korvash::bake
