#include "turn/sharing.h"

#include "core/host_bridge.h"
#include "core/links.h"
#include "engine/director.h"
#include "engine/files.h"

namespace korvash {
namespace {

void shareCallback(const Text& text)
{
    // The text is worth sharing even if the capture has failed.
    const auto shareCallbackFinal = [message = text.str() + links::stores()](bool, const std::string& path) {
        share(message, path);
    };
    director().captureScreen(writablePath("korvash_screenshot.png"), shareCallbackFinal);
}

} // namespace

Buttons::Item createShareButton(const Text& text)
{
    return Buttons::button(1, {}, 120, {"Teilen", "Share"}, [text] { shareCallback(text); });
}

} // namespace korvash
