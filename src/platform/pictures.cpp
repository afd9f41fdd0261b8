#include "platform/pictures.h"

#include "engine/platform.h"

#include <SDL_image.h>

namespace korvash {

Size measurePicture(const std::string& path)
{
    constexpr int widthOffset = 16;
    const sdl::Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (file && IMG_isPNG(file.get()) && SDL_RWseek(file.get(), widthOffset, RW_SEEK_SET) == widthOffset) {
        const Uint32 width = SDL_ReadBE32(file.get());
        const Uint32 height = SDL_ReadBE32(file.get());
        if (width > 0 && height > 0)
            return {width, height};
    }
    throw AssetError(path);
}

sdl::Surface loadPicture(const std::string& path)
{
    sdl::Surface picture(IMG_Load(path.c_str()));
    if (!picture)
        throw AssetError(path);
    return picture;
}

} // namespace korvash
