/*
 * Builds a number digit by digit from key taps and hands it over once it is in range. Each digit
 * or erase tap changes the value and rewrites the display label; the enter key leads to accept(),
 * which gives that label to the page and calls the handler with the keypad as sender.
 */
#include "ui/input.h"

#include "ui/buttons.h"
#include "ui/graph.h"
#include "ui/panel.h"
#include "ui/utils.h"

#include <algorithm>
#include <array>
#include <limits>

namespace korvash {
namespace {

// The keys, the white field and the panel's edge all keep the same margin.
constexpr float margin = 10;
constexpr Size panelSize{220, 270};

constexpr int eraseKey = 11;
constexpr int enterKey = 12;
// In the order of their places, three to a row, so the last row is 0, erase, enter. A digit's code
// is the digit itself, which is why the other two start above 9.
constexpr std::array keys{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, eraseKey, enterKey};

std::string captionOf(int key)
{
    return key == eraseKey ? "<" : key == enterKey ? "=" : std::to_string(key);
}

/// From units, measured from the panel's top left, to the bottom left corner of something this high.
Vec2 onPanel(Vec2 corner, float height)
{
    // Here y counts upwards: a corner 10 units down with a height of 40 gives 270 - 10 - 40 = 220.
    return Vec2{corner.x, panelSize.height - corner.y - height} * uiScale();
}

} // namespace

std::shared_ptr<Input> Input::createWithPosition(Vec2 position, int minimum, int maximum, TargetCallback callback)
{
    auto keypad = create<Input>(minimum, maximum, std::move(callback));
    keypad->initWithPosition(position);
    return keypad;
}

Input::Input(int minimum, int maximum, TargetCallback callback)
    : minimum(minimum), maximum(std::max(minimum, maximum)), callback(std::move(callback))
{
}

void Input::initWithPosition(Vec2 corner)
{
    size = panelSize * uiScale();
    const Rect field{onPanel({margin, margin}, 40), Size{panelSize.width - 2 * margin, 40} * uiScale()};
    const auto batch = add(create<BatchNode>());
    batch->add(createPanel({{}, size}, colors::black));
    batch->add(createPanel(field, colors::white));

    display = add(Graph::createLabel(std::to_string(value), {.color = colors::black}));
    display->position = {field.x + 10 * uiScale(), field.centre().y - display->size.height / 2};
    addKeys();

    Utils::setPositionTranslated(*this, corner);
    // The number's middle is 30 units below the panel's top. Raising the panel by that, less half
    // the number's height, brings the number's top to the given height.
    position.y += 30 * uiScale() - display->size.height / 2;
}

void Input::addKeys()
{
    const auto menu = add(create<Menu>());
    for (int place = 0; const int key : keys) {
        const int row = place / 3;
        const int column = place++ % 3;
        const auto button = menu->add(Buttons::button(key, {}, 60, captionOf(key), {this, &Input::buttonCallback}));
        button->position = onPanel({margin + 70 * column, 60 + 50 * row}, 40);
    }
}

void Input::buttonCallback(int key)
{
    if (key == enterKey) {
        if (value >= minimum && value <= maximum)
            accept();
        return;
    }

    if (key == eraseKey)
        value /= 10;
    else if (value <= (std::numeric_limits<int>::max() - key) / 10)
        value = value * 10 + key;
    display->setText(std::to_string(value));
}

void Input::accept()
{
    tag = value;
    display->removeFromParent();
    // From the keypad's coordinates to the page's. This has to happen before the callback, which
    // may take the keypad off its parent.
    display->position = display->position + position;
    display->color = colors::white; // Without its white field, black would vanish on the blue page.
    parent()->add(display);
    callback(*this);
}

} // namespace korvash
