// Showing off: the screen as a picture, with a line of text and the links to the stores.
#pragma once

#include "core/text.h"
#include "ui/buttons.h"

namespace korvash {

/// Captures the screen when the frame ends and hands it to the host, with the store links joined to the text.
void shareScreen(const Text& text);

/// The button that does so, for the caller to place in pixels.
Buttons::Item createShareButton(const Text& text);

} // namespace korvash
