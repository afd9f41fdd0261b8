// The game in a desktop window.
#pragma once

#include "engine/platform.h"
#include "platform/canvas.h"
#include "platform/desktop_host.h"
#include "platform/fonts.h"
#include "platform/gone_windows.h"
#include "platform/speaker.h"

#include <random>

namespace korvash {

/// The window's size on a desktop with this much room: the page times 1, 1.5, 2 and so on.
Size windowSizeFor(Size room);

class Desktop : public Platform {
public:
    /// Throws if there is no display or an asset is missing, before any of the player's files is touched.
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
    Fonts fonts;
    Speaker speaker;
    DesktopHost desktopHost;
    sdl::Window window;
    std::unique_ptr<Canvas> canvas;
    Size viewSize;
    std::mt19937 generator;
};

} // namespace korvash
