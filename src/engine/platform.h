// Everything that the engine needs from the machine. The desktop program is one such machine, the test driver another.
#pragma once

#include "engine/draw_list.h"
#include "engine/geometry.h"

#include <ctime>
#include <stdexcept>
#include <string>

namespace korvash {

class Host;

/// Bits per pixel that the game asks of the graphics context.
struct GraphicsAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int multisampling = 0;
};

/// A file or an atlas frame that should have shipped with the game is missing or unreadable.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& name) : std::runtime_error("missing or unreadable asset: " + name) {}
};

class Platform {
public:
    virtual ~Platform() = default;

    // The view. Its size is fixed once it is open; a window that is resized later only scales the picture.
    virtual void openView(const std::string& title, const GraphicsAttributes& attributes) = 0;
    virtual Size visibleSize() const = 0;
    /// The part of the view that no cut-out covers.
    virtual Rect safeArea() const = 0;
    virtual Size pictureSize(const std::string& file) = 0;
    virtual Size textSize(const std::string& line, const Font& font) = 0;
    virtual void present(const DrawList& quads) = 0;
    /// Writes the picture to a PNG file; false if that failed.
    virtual bool capture(const DrawList& quads, const std::string& path) = 0;
    virtual void showKeyboard(bool shown) = 0;

    virtual void playSound(const std::string& file) = 0;

    // Both end in a slash.
    virtual std::string assetDirectory() const = 0;
    virtual std::string writableDirectory() const = 0;

    /// Two letters, such as "de".
    virtual std::string deviceLanguage() const = 0;
    virtual Host& host() = 0;

    // Time.
    virtual std::time_t calendarTime() const = 0;
    /// Seconds since some moment; unlike the calendar it never runs backwards.
    virtual double steadySeconds() const = 0;

    // Chance.
    virtual void seedRandom(unsigned seed) = 0;
    /// From 0 to 2^31 - 1.
    virtual int nextRandom() = 0;
};

/// The machine that the running director was given.
Platform& platform();

/// The next random value modulo `sides`: from 0 to `sides` - 1.
inline int roll(int sides)
{
    return platform().nextRandom() % sides;
}

/// The device's date and time of day.
std::tm localTime();

} // namespace korvash
