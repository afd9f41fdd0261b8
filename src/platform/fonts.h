// Measuring and rasterising single lines of TrueType text.
#pragma once

#include "engine/draw_list.h"
#include "platform/sdl.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace korvash {

class Fonts {
public:
    explicit Fonts(std::string assetDirectory);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    Size measure(const std::string& line, const Font& font);
    /// White on transparent, cut off where it would get wider than `widest` pixels. Null if there is nothing to see.
    sdl::Surface render(const std::string& line, const Font& font, int widest);

private:
    TTF_Font* open(const Font& font);
    SDL_RWops* streamOf(const std::string& file);

    std::string directory;
    std::map<std::string, std::string> files; ///< their bytes, by name
    std::map<std::pair<std::string, int>, sdl::Handle<TTF_Font, TTF_CloseFont>> faces;
};

} // namespace korvash
