// Sound effects. Without a sound device the game runs silently.
#pragma once

#include "platform/sdl.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <string>

namespace korvash {

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    void play(const std::string& path);

private:
    std::optional<bool> deviceOpen; ///< unknown until the first sound, since looking for a device takes a while
    std::map<std::string, sdl::Handle<Mix_Chunk, Mix_FreeChunk>> sounds;
};

} // namespace korvash
