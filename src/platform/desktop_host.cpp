/*
 * Acts on a method's name and its first argument alone; the class name is ignored.
 */
#include "platform/desktop_host.h"

#include <SDL.h>

namespace korvash {

void DesktopHost::callVoid(const std::string&, const std::string& method, const std::vector<Argument>& arguments)
{
    // A number in first place gives null here, just as an empty list does.
    const auto* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    if (!text)
        return;

    if (method == "openURL")
        SDL_OpenURL(text->c_str());
    else if (method == "share")
        SDL_SetClipboardText(text->c_str());
}

bool DesktopHost::callBool(const std::string&, const std::string&)
{
    return false;
}

} // namespace korvash
