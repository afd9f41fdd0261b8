// Loaded into the game by the tour, this notes the name of each renderer that SDL gives the game, a line for each, in
// the file "renderers" of the folder that the game runs in. SDL takes another renderer without a word when the one
// asked for cannot draw, and a tour meant for the software renderer would then try only the other.
#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>

extern "C" SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags)
{
    using Create = SDL_Renderer* (*)(SDL_Window*, int, Uint32);
    static const auto create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "SDL_CreateRenderer"));
    SDL_Renderer* renderer = create(window, index, flags);
    SDL_RendererInfo info;
    if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
        if (std::FILE* notes = std::fopen("renderers", "a")) {
            std::fprintf(notes, "%s\n", info.name);
            std::fclose(notes);
        }
    }
    return renderer;
}
