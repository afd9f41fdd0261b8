/*
 * Shows a normal or a pressed look as the director reports presses, and hands taps to a handler.
 * The director looks for its target again when the finger lifts, so an item disabled meanwhile
 * gets no tap.
 */
#include "engine/menu.h"

namespace korvash {

MenuItem::MenuItem(const std::shared_ptr<Node>& normal, const std::shared_ptr<Node>& pressed, TargetCallback onTap)
    : normalLook(add(normal)), handler(std::move(onTap))
{
    size = normalLook->scaledSize();
    // Anchored at its lower left, a look at position zero fills the box that takesTouch() tests.
    normalLook->anchor = {};
    if (pressed) {
        pressedLook = add(pressed);
        pressedLook->anchor = {};
        pressedLook->visible = false;
    }
}

bool MenuItem::takesTouch(Vec2 point) const
{
    return enabled && Rect{{}, size}.contains(fromScreen(point));
}

void MenuItem::onPressed(bool pressed)
{
    if (pressedLook) {
        normalLook->visible = !pressed;
        pressedLook->visible = pressed;
    }
}

void MenuItem::onTap(Vec2)
{
    handler(*this);
}

void Menu::disableItems()
{
    for (const auto& child : children()) {
        if (auto* item = dynamic_cast<MenuItem*>(child.get()))
            item->enabled = false;
    }
}

} // namespace korvash
