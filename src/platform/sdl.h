// Owning handles for SDL's objects, and its errors as exceptions.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace korvash::sdl {

template <auto destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const
    {
        destroy(object);
    }
};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, Deleter<destroy>>;

using Window = Handle<SDL_Window, SDL_DestroyWindow>;
using Renderer = Handle<SDL_Renderer, SDL_DestroyRenderer>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using String = Handle<char, SDL_free>;

/// What failed, followed by SDL's reason.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace korvash::sdl
