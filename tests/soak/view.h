// What is on the screen at one moment, sorted the way a player sees it.
#pragma once

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "ui/input.h"
#include "ui/map_layer.h"
#include "ui/symbols.h"
#include "ui/window.h"

#include <string_view>

namespace korvash::soak {

/// Good until the next tap or frame.
struct View {
    /// Looks at the running scene.
    View();

    /// The scene, or the layer that it was made for, if it is of this kind.
    template <class T>
    T* as() const
    {
        auto* match = dynamic_cast<T*>(&scene);
        return match ? match : dynamic_cast<T*>(scene.children().front().get());
    }

    bool shows(std::string_view text) const;
    /// Among the buttons; null if there is none.
    MenuItem* withCaption(std::string_view caption) const;
    MenuItem* withPicture(std::string_view frameName) const;
    MenuItem* withSymbol(Symbol symbol) const;

    Scene& scene;

    // All of these belong to the topmost window while one is open.
    Window* window = nullptr;
    std::vector<Label*> texts;      ///< without their shadows
    std::vector<MenuItem*> items;   ///< also those that are disabled or out of reach
    std::vector<MenuItem*> buttons; ///< those that a tap in their middle would reach
    Input* keypad = nullptr;
    MapLayer* map = nullptr;

private:
    void collect(Node& node);
    void addText(Label& label);
};

} // namespace korvash::soak
