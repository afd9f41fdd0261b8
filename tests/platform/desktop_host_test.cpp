/*
 * Calls the desktop host by class and method name and checks what reaches the system: a shared
 * text on SDL's clipboard, and a link passed to a script that PATH finds as `xdg-open`.
 */
#include "engine/files.h"
#include "platform/desktop_host.h"
#include "platform/sdl.h"
#include "support/game_test.h"

#include <cstdlib>
#include <filesystem>

namespace korvash {
namespace {

class OnTheDesktop : public GameTest {
protected:
    DesktopHost desktop;
};

TEST_F(OnTheDesktop, OnlyASharedTextGoesToTheClipboard)
{
    // The dummy driver needs no display, and the override priority beats a driver named in the
    // environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    desktop.callVoid("Host", "share", {"Grüße", "/a.png"});
    desktop.callVoid("Host", "unlockAchievement", {"first"});
    desktop.callVoid("Host", "requestReview", {});
    EXPECT_STREQ(sdl::String(SDL_GetClipboardText()).get(), "Grüße");
    EXPECT_FALSE(desktop.callBool("Host", "isSignedIn"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(OnTheDesktop, ALinkGoesToTheBrowser)
{
    const std::string opener = writablePath("xdg-open");
    // The script renames its finished output to `.link`, so the wait below, about ten seconds at
    // most, cannot meet a half-written file.
    ASSERT_TRUE(replaceFile(opener, "#!/bin/sh\nprintf %s \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.link\"\n"));
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (machine.writableDirectory() + ":" + path).c_str(), 1);
    desktop.callVoid("Host", "openURL", {"https://example.org/?a=1&b=2"});
    ::setenv("PATH", path.c_str(), 1);

    for (int tries = 0; tries < 1000 && !fileExists(opener + ".link"); ++tries)
        SDL_Delay(10);
    EXPECT_EQ(readFile(opener + ".link"), "https://example.org/?a=1&b=2");
}

} // namespace
} // namespace korvash
