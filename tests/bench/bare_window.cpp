// The yardstick: the least that an SDL program does to show a picture in a window of the game's size.

#include "platform/pictures.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace korvash;
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return EXIT_FAILURE;

    const sdl::Window window(SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640, 0));
    const sdl::Renderer renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    const sdl::Texture picture = loadTexture(renderer.get(), argv[1]).pixels;

    SDL_Event event;
    do {
        SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    return EXIT_SUCCESS;
}
