// The game in a desktop window.
#pragma once

#include "engine/files.h"
#include "engine/platform.h"
#include "platform/canvas.h"
#include "platform/desktop_host.h"
#include "platform/fonts.h"
#include "platform/gone_windows.h"
#include "platform/speaker.h"

#include <memory>
#include <random>
#include <stdexcept>

namespace korvash {

/// The window's size on a desktop with this much room: the page times 1, 1.5, 2 and so on.
Size windowSizeFor(Size room);

/// Another copy of the game holds the folder of saved games. What it says is meant for the player: what happened and
/// what to do, on one line as the message of the exception, and on a line each in its window.
class SavesInUse : public std::runtime_error {
public:
    SavesInUse(const std::string& happened, const std::string& advice)
        : std::runtime_error(happened + " " + advice), lines(happened + "\n" + advice)
    {
    }

    /// In a window of its own, for a player who started the game from a menu and sees no terminal.
    void show() const;

private:
    std::string lines;
};

class Desktop : public Platform {
public:
    /// Throws if there is no display, an asset is missing or another copy of the game holds the folder of saved
    /// games, before any of the player's files is touched.
    Desktop();

    void openView(const std::string& title, const GraphicsAttributes& attributes) override;
    Size visibleSize() const override { return viewSize; }
    Rect safeArea() const override { return {{}, viewSize}; }
    Size pictureSize(const std::string& file) override;
    Size textSize(const std::string& line, const Font& font) override { return fonts.measure(line, font); }
    void present(const DrawList& quads) override;
    bool capture(const DrawList& quads, const std::string& path) override;
    void showKeyboard(bool shown) override;

    void playSound(const std::string& file) override { speaker.play(assets + file); }
    std::string assetDirectory() const override { return assets; }
    std::string writableDirectory() const override { return saves; }
    std::string deviceLanguage() const override;
    Host& host() override { return desktopHost; }

    std::time_t calendarTime() const override { return std::time(nullptr); }
    double steadySeconds() const override;
    void seedRandom(unsigned seed) override { generator.seed(seed); }
    int nextRandom() override { return static_cast<int>(generator() >> 1); }

    /// From the window's coordinates, as the mouse reports them, to the engine's.
    Vec2 toView(int x, int y) const;
    void forgetTextures() { canvas->forgetTextures(); }
    bool picturesAreDue() const { return canvas->picturesAreDue(); }

private:
    /// SDL itself: first to start and last to end.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library() { SDL_Quit(); }

        GoneWindows goneWindows; ///< before SDL opens the display and after it has closed it
    };

    std::string assets;
    Library library;
    std::string saves;
    std::unique_ptr<FolderLock> savesLock; ///< the whole life of the game, from before it first looks into the folder
    Fonts fonts;
    Speaker speaker;
    DesktopHost desktopHost;
    sdl::Window window;
    std::unique_ptr<Canvas> canvas;
    Size viewSize;
    std::mt19937 generator;
};

} // namespace korvash
