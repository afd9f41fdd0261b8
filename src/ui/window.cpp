#include "ui/window.h"

#include "engine/menu.h"
#include "engine/platform.h"
#include "ui/panel.h"
#include "ui/utils.h"

namespace korvash {

std::shared_ptr<Window> Window::createWithSize(Size size, const Text& title)
{
    const Size pixels = size * uiScale();
    const Size page = Utils::getSafeArea();
    auto window = create<Window>();
    window->designWidth = size.width;
    window->initWithPosition({(page.width - pixels.width) / 2, (page.height - pixels.height) / 2 + Utils::yoffset()},
                             pixels, title);
    return window;
}

void Window::initWithPosition(Vec2 corner, Size pixels, const Text& title)
{
    position = corner;

    // The shade takes every tap that misses the window, which keeps them from the page below.
    const auto dummyCallback = [] {};
    const auto shade = add(create<Menu>(), -1);
    shade->position = corner * -1;
    shade->add(
        create<MenuItem>(createPanel({{}, platform().visibleSize()}, colors::black, 100), nullptr, dummyCallback));

    // Content that is placed in design units gets the screen's insets added, so the frame has to follow it.
    const Rect frame{{Utils::xoffset(), -Utils::yoffset()}, pixels};
    const auto batch = add(create<BatchNode>());
    batch->add(createPanel(drawTitledFrame(*this, *batch, frame, title), colors::page));
}

} // namespace korvash
