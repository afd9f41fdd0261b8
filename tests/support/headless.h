// A machine without a window: real fonts and pictures, but a clock that the test moves and rolls that it can script.
#pragma once

#include "engine/host.h"
#include "engine/platform.h"
#include "platform/canvas.h"

#include <deque>
#include <iosfwd>
#include <random>
#include <vector>

namespace korvash {

struct Screen {
    Size size{1136, 640};
    Rect safeArea{{}, size};
};

/// As a test's name: "1920x1080", or "2400x1080_cut_out" where something covers part of it.
void PrintTo(const Screen& screen, std::ostream* out);

namespace screens {
inline constexpr Screen page;
inline constexpr Screen fullHd{{1920, 1080}};
inline constexpr Screen wideWithCutOut{{2400, 1080}, {{80, 0}, {2320, 1080}}};
} // namespace screens

/// Writes down each call as its name and arguments, with blanks between: "openURL https://example.org".
class RecordingHost : public Host {
public:
    void callVoid(const std::string& className, const std::string& method,
                  const std::vector<Argument>& arguments) override;
    bool callBool(const std::string&, const std::string&) override { return signedIn; }

    bool signedIn = true;
    std::vector<std::string> calls;
};

class Headless : public Platform {
public:
    Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;
    ~Headless() override;

    Screen screen;
    std::string language = "en";
    double clock = 0;          ///< seconds since the machine was switched on
    std::deque<int> rolls;     ///< come first; after them the generator takes over
    std::mt19937 generator{1}; ///< the launch does not seed it, so that tests repeat
    int rollsDrawn = 0;
    RecordingHost recorder;
    std::vector<std::string> sounds;
    bool keyboardShown = false;
    int framesPresented = 0;

    /// Draws into memory with the software renderer.
    void paint(const DrawList& quads);

    void openView(const std::string&, const GraphicsAttributes&) override { canvas.reset(); }
    Size visibleSize() const override { return screen.size; }
    Rect safeArea() const override { return screen.safeArea; }
    Size pictureSize(const std::string& file) override;
    Size textSize(const std::string& line, const Font& font) override { return fonts.measure(line, font); }
    void present(const DrawList&) override { ++framesPresented; }
    bool capture(const DrawList& quads, const std::string& path) override;
    void showKeyboard(bool shown) override { keyboardShown = shown; }
    void playSound(const std::string& file) override;
    std::string assetDirectory() const override;
    std::string writableDirectory() const override { return folder; }
    std::string deviceLanguage() const override { return language; }
    Host& host() override { return recorder; }
    /// The machine is switched on at noon on 15 June 2024.
    std::time_t calendarTime() const override { return 1718452800 + static_cast<std::time_t>(clock); }
    double steadySeconds() const override { return clock; }
    void seedRandom(unsigned) override {}
    int nextRandom() override;

private:
    std::string folder;
    Fonts fonts;
    sdl::Surface pixels;
    std::unique_ptr<Canvas> canvas;
};

} // namespace korvash
