/*
 * Shifts each byte by the key character at its position, up to scramble and down to unscramble,
 * starting the key again after 29 bytes.
 */
#include "core/scrambling.h"

#include "core/build_settings.h"

#include <string_view>

namespace korvash {
namespace {

constexpr std::string_view key = build::scramblingKey;
static_assert(key.size() == 29, "KORVASH_SCRAMBLING_KEY must be 29 characters long");

std::string shifted(std::string bytes, int direction)
{
    // Sums past the range of a char wrap around, so the opposite shift restores the byte exactly.
    for (std::size_t at = 0; at < bytes.size(); ++at)
        bytes[at] = static_cast<char>(bytes[at] + direction * key[at % key.size()]);
    return bytes;
}

} // namespace

std::string scramble(std::string text)
{
    return shifted(std::move(text), +1);
}

std::string unscramble(std::string bytes)
{
    return shifted(std::move(bytes), -1);
}

} // namespace korvash
