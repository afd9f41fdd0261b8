// Plays the real scenes as a person would, without a window and without waiting. Every tap goes through the engine's
// hit test, so one on a button that is missing, covered, disabled or off screen throws.
#pragma once

#include "app/game_application.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "support/headless.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace korvash {

class Driver {
public:
    Driver() = default;
    virtual ~Driver() = default;

    Headless machine;
    GameApplication application;

    // Starting. Both end whatever ran before without saving it, and keep the machine's files.

    /// As the player starts the game.
    void launch();
    /// Straight into a new game for one player, in English and without title pictures, on an empty scene.
    void startBare();
    /// Closes the game as the player would, and launches it again.
    void restart();

    /// Pushes a scene and lets it appear.
    void push(std::shared_ptr<Scene> scene);
    /// Nothing is left above the first scene.
    bool hasLeft() const { return director().sceneCount() == 1; }

    // Time and chance.
    void frame();
    void wait(double seconds);
    /// Throws if the condition has not come true after this long.
    void waitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// The next random values, in order.
    void script(std::initializer_list<int> rolls) { machine.rolls.assign(rolls); }

    // Tapping. Each tap is followed by one frame.

    /// The button with this caption, or else the first whose caption contains it.
    void tap(std::string_view caption);
    /// The button that shows this atlas frame.
    void tapPicture(std::string_view frameName);
    /// The first button with this tag: a menu row, a member's card, an entry of a list.
    void tapTag(int tag);
    void tapOk();
    void tapYes();
    void tapNo();
    /// The middle of the screen.
    void tapAnywhere();
    void tap(const Node& node);
    /// In the engine's coordinates. Need not hit anything.
    void tapAt(Vec2 point);
    /// On a full map, the building with this code.
    void tapBuilding(int code);

    /// On the keypad, followed by "=".
    void typeNumber(int number);
    void type(std::string_view text);
    void pressEnter();

    // Looking.

    /// The visible texts, one to a line, in the order in which they are drawn and without their shadows.
    std::string page() const;
    /// The buttons that a tap in their middle would reach.
    std::vector<MenuItem*> buttons() const;
    bool offers(std::string_view caption) const { return buttonCaptioned(caption) != nullptr; }
    bool showsPicture(std::string_view frameName) const;
    bool shows(std::string_view text) const { return page().find(text) != std::string::npos; }
    /// What the screen gets, quad by quad.
    DrawList drawList() const;
    void screenshot(const std::string& path);
    /// A screenshot of only these nodes, where they stand, over a red screen that shows through what is transparent.
    sdl::Surface drawAlone(const std::vector<const Node*>& nodes);
    /// At a point in the engine's coordinates.
    static Color colourAt(const sdl::Surface& picture, Vec2 point);
    /// How many pixels of two pictures of one size have other colours.
    static int unlikePixels(const sdl::Surface& one, const sdl::Surface& other);
    /// Of these sprites, which must not overlap, drawn together in a window `scale` times the page: the pixels in and
    /// around them that differ from their parts of the files baked for that window, each copied texel for pixel at the
    /// pixel where the platform puts its corner, as many as its rounded edges give it. A sprite that is not shown at
    /// the size of its texels counts all of its pixels.
    int unlikeTexels(const std::vector<const Sprite*>& sprites, float scale);

    /// The visible nodes of a type, in the running scene or below some node.
    template <class T>
    static std::vector<T*> findAll(Node& root = *director().runningScene())
    {
        std::vector<T*> found;
        visit(root, [&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }

    /// The last drawn of them, or null.
    template <class T>
    static T* find()
    {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    static Rect boxOnScreen(const Node& node) { return node.toScreen().bounds({{}, node.size}); }

protected:
    /// Called with the page that is about to be tapped.
    virtual void beforeTap() {}

private:
    static void visit(Node& node, const std::function<void(Node&)>& visitor);

    void switchOn();
    MenuItem* firstButton(const std::function<bool(MenuItem&)>& matches) const;
    MenuItem* buttonCaptioned(std::string_view caption) const;
    void tapFound(const MenuItem* button, std::string_view wanted);

    std::optional<Director> engine;
};

} // namespace korvash
