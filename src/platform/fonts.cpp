#include "platform/fonts.h"

#include "engine/files.h"
#include "engine/platform.h"

#include <algorithm>
#include <cmath>

namespace korvash {
namespace {

// The library takes whole point sizes. At a ninth of the usual resolution, a point is an eighth of a pixel.
constexpr int pointsPerPixel = 8;
constexpr unsigned dotsPerInch = 72 / pointsPerPixel;

// Dragging the window's corner asks for a new size on every frame.
constexpr std::size_t mostFaces = 24;

std::string firstCharacters(const std::string& line, int count)
{
    const auto end = std::ranges::find_if(line, [&](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; });
    return {line.begin(), end};
}

} // namespace

Fonts::Fonts(std::string assetDirectory) : directory(std::move(assetDirectory))
{
    if (TTF_Init() != 0)
        throw sdl::Error("cannot draw text");
}

Fonts::~Fonts()
{
    faces.clear();
    TTF_Quit();
}

/// From memory, because the library goes back to the font for every letter of every line.
SDL_RWops* Fonts::streamOf(const std::string& file)
{
    std::string& bytes = files[file];
    if (bytes.empty())
        bytes = readFile(directory + file).value_or("");
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

TTF_Font* Fonts::open(const Font& font)
{
    const std::pair key{font.file, std::max(pointsPerPixel, static_cast<int>(std::lround(font.size * pointsPerPixel)))};
    if (faces.size() >= mostFaces && !faces.contains(key))
        faces.clear();

    auto& face = faces[key];
    if (!face) {
        face.reset(TTF_OpenFontDPIRW(streamOf(font.file), SDL_TRUE, key.second, dotsPerInch, dotsPerInch));
        if (!face)
            throw AssetError(font.file);
        // Full hinting would change the letters' widths from size to size, and with them the pages' layout.
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return face.get();
}

Size Fonts::measure(const std::string& line, const Font& font)
{
    TTF_Font* face = open(font);
    int width = 0;
    TTF_SizeUTF8(face, line.c_str(), &width, nullptr);
    return {width, TTF_FontHeight(face)};
}

sdl::Surface Fonts::render(const std::string& line, const Font& font, int widest)
{
    TTF_Font* face = open(font);
    int fitting = 0;
    TTF_MeasureUTF8(face, line.c_str(), widest, nullptr, &fitting);
    return sdl::Surface(TTF_RenderUTF8_Blended(face, firstCharacters(line, fitting).c_str(), {255, 255, 255, 255}));
}

} // namespace korvash
