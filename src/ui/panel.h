// Plain coloured rectangles, and the blue frame with a title that pages and windows share.
#pragma once

#include "core/text.h"
#include "engine/sprite.h"

#include <string>

namespace korvash {

/// The white atlas frame that is tinted and stretched into every plain surface.
inline constexpr const char* plainFrame = "button_normal.png";

namespace colors {
inline constexpr Color border{0, 0, 240};
inline constexpr Color page{0, 0, 170};
inline constexpr Color button{124, 176, 255};
inline constexpr Color pressedButton{0, 92, 231};
} // namespace colors

/// Covers `box`, which is in the parent's coordinates.
std::shared_ptr<Sprite> createPanel(const Rect& box, Color color, std::uint8_t opacity = 255);

/// Makes a sprite cover `box`.
void stretchOver(Node& sprite, const Rect& box);

/// Draws a border over `box` with the title on a white plate at its top: the surfaces into `batch`, the lettering into
/// `parent`. Returns the part of the box that is left for content.
Rect drawTitledFrame(Node& parent, BatchNode& batch, const Rect& box, const Text& title);

} // namespace korvash
