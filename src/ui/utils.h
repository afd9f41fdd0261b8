// Design coordinates: pages are laid out on 1136 by 640 units, from the top left of the safe area, y downwards.
#pragma once

#include "engine/node.h"

namespace korvash {

/// Pixels per design unit.
float uiScale();

class Utils {
public:
    /// What a full-width page covers, in pixels: the safe area's width by the whole visible height.
    static Size getSafeArea();
    /// The cut-out on the left, in pixels.
    static float xoffset();
    /// Half of what cut-outs take from the height, in pixels.
    static float yoffset();
    /// The same in design units.
    static float yoffsetScaled();

    /// Puts the node's top left corner at a design position. Its anchor becomes its bottom left corner.
    static void setPositionTranslated(Node& node, Vec2 position);
    /// Centres the node in the safe area, with its top edge `y` units below the top of the screen.
    static void centerX(Node& node, float y);
};

} // namespace korvash
