#include "platform/speaker.h"

#include "engine/platform.h"

#include <fmt/core.h>

#ifdef KORVASH_ALSA
#include <alsa/asoundlib.h>
#endif

namespace korvash {
namespace {

#ifdef KORVASH_ALSA
void ignore(const char*, int, const char*, int, const char*, ...) {}
#endif

bool openDevice()
{
    constexpr int bufferedSamples = 1024;
    constexpr int voices = 32; // The intro fires thirty shots in a row.
#ifdef KORVASH_ALSA
    // Without a sound card, the sound library's search for one would print eight lines of its own.
    snd_lib_error_set_handler(ignore);
#endif
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferedSamples) != 0) {
        fmt::print(stderr, "korvash: no sound ({}), so the game runs silently\n", SDL_GetError());
        return false;
    }
    Mix_AllocateChannels(voices);
    return true;
}

} // namespace

Speaker::~Speaker()
{
    sounds.clear();
    if (deviceOpen == true)
        Mix_CloseAudio();
}

void Speaker::play(const std::string& path)
{
    if (!deviceOpen.has_value())
        deviceOpen = openDevice();
    if (deviceOpen == false)
        return;

    auto& sound = sounds[path];
    if (!sound)
        sound.reset(Mix_LoadWAV(path.c_str()));
    if (!sound)
        throw AssetError(path);
    Mix_PlayChannel(-1, sound.get(), 0);
}

} // namespace korvash
