// The dialog box: a titled frame in the middle of the screen, over a shade that swallows every other tap.
#pragma once

#include "core/text.h"
#include "engine/node.h"

namespace korvash {

/// The caller fills it and removes it. In a window H units high, design y runs from 640 - H at its top edge to 640,
/// and design x from its left edge.
class Window : public Layer {
public:
    /// Windows lie above everything else on a page.
    static constexpr int zOrder = 10;

    static std::shared_ptr<Window> createWithSize(Size size, const Text& title);

    /// In design units.
    float width() const { return designWidth; }

private:
    void initWithPosition(Vec2 corner, Size pixels, const Text& title);

    float designWidth = 0;
};

} // namespace korvash
