#include "engine/files.h"
#include "platform/speaker.h"
#include "support/game_test.h"

#include <cstdlib>

namespace korvash {
namespace {

using Sounds = GameTest;

TEST_F(Sounds, WithoutASoundCardTheGameSaysOnceThatItRunsSilently)
{
    // No machine has this card, so the search fails as it does on a machine without any.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "alsa", SDL_HINT_OVERRIDE);
    ASSERT_EQ(setenv("ALSA_CARD", "Korvash", 1), 0);

    testing::internal::CaptureStderr();
    {
        Speaker speaker;
        speaker.play(assetPath("pistole.wav"));
        speaker.play(assetPath("pistole.wav"));
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("korvash: [^\n]* runs silently\n"));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
} // namespace korvash
