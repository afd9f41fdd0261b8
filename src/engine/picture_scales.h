// The window sizes for which a picture of its own density is baked, the names of the files that hold them, and how
// those files give their density. The desktop opens its window at these multiples of the page, so that each of them
// has a picture drawn for it pixel for pixel. The build writes the files and the game picks one of them, so both read
// this header.
#pragma once

#include "engine/platform.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvash {

inline constexpr std::array<float, 5> pictureScales{1, 1.5f, 2, 2.5f, 3};
/// The page that they multiply, the window for which the game is laid out.
inline constexpr int pageWidth = 1136;
inline constexpr int pageHeight = 640;

/// No picture that the build writes is wider or higher, and the game refuses one that claims to be.
inline constexpr int largestPicture = 4096;
/// Nor has any more pixels for each unit of the size at which the game shows it.
inline constexpr double largestDensity = 8;

/// The pixels per metre that a PNG file gives for one pixel to each unit of the size at which the game shows it: 72
/// dots an inch.
inline constexpr double pixelsPerMetreAtOne = 2835;

/// The pixels per metre that a PNG file gives for a picture's density, in pixels for each unit.
inline std::uint32_t pixelsPerMetre(double density)
{
    return static_cast<std::uint32_t>(std::lround(density * pixelsPerMetreAtOne));
}

/// The file of a picture at the given scale: "sprites-hub.png" at 1, "sprites-hub@1.5x.png" at 1.5. Throws AssetError
/// for a name without a dot, which a damaged list of pictures may give.
inline std::string scaledPictureFile(std::string_view file, float scale)
{
    const std::size_t dot = file.rfind('.');
    const std::size_t slash = file.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        throw AssetError(std::string(file));
    if (scale == 1)
        return std::string(file);
    const int tenths = static_cast<int>(std::lround(scale * 10));
    const std::string times = tenths % 10 == 0 ? std::to_string(tenths / 10)
                                               : std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
    return std::string(file.substr(0, dot)) + '@' + times + 'x' + std::string(file.substr(dot));
}

} // namespace korvash
