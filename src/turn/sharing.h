// Showing off: the screen as a picture, with a line of text and the links to the stores.
#pragma once

#include "core/text.h"
#include "ui/buttons.h"

namespace korvash {

/// Hands a picture of the screen to the host, with the store links joined to the text. The caller places it in pixels.
Buttons::Item createShareButton(const Text& text);

} // namespace korvash
