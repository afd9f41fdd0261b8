/*
 * Walks the visible nodes of the running scene once, depth first, and sorts them by type into
 * texts, items, keypad and map. Each window met on the way empties these lists, so what was
 * collected from beneath it drops out. Once the walk is over, the buttons are picked from the
 * items by a hit test. Captions, pictures and symbols are looked up among those buttons only,
 * whereas shows() searches the texts.
 */
#include "soak/view.h"

#include "engine/platform.h"
#include "engine/text_field.h"
#include "support/driver.h"

#include <algorithm>
#include <span>

namespace korvash::soak {
namespace {

bool takesTapInItsMiddle(const MenuItem* item)
{
    const Vec2 middle = Driver::boxOnScreen(*item).centre();
    // An item partly off the screen or partly covered still counts, as long as its centre is free.
    return item->enabled && Rect{{}, platform().visibleSize()}.contains(middle) &&
           director().runningScene()->touchTarget(middle) == item;
}

template <class Part>
MenuItem* firstWith(const std::vector<MenuItem*>& buttons, const auto& fits)
{
    const auto found = std::ranges::find_if(
        buttons, [&](MenuItem* button) { return std::ranges::any_of(Driver::findAll<Part>(*button), fits); });
    return found == buttons.end() ? nullptr : *found;
}

} // namespace

View::View() : scene(*director().runningScene())
{
    collect(scene);
    // Must follow the whole walk: a window found late still clears the items gathered before it.
    std::ranges::copy_if(items, std::back_inserter(buttons), takesTapInItsMiddle);
}

void View::collect(Node& node)
{
    // A batch holds nothing but pictures, in the city some two thousand of them. A text field lays itself out.
    if (!node.visible || dynamic_cast<BatchNode*>(&node) || dynamic_cast<TextField*>(&node))
        return;

    if (auto* label = dynamic_cast<Label*>(&node)) {
        addText(*label);
    } else if (auto* item = dynamic_cast<MenuItem*>(&node)) {
        items.push_back(item);
    } else if (auto* input = dynamic_cast<Input*>(&node)) {
        keypad = input;
    } else if (auto* picker = dynamic_cast<MapLayer*>(&node)) {
        map = picker;
        // Leaves the map's children out, so its markers never turn up among the items.
        return;
    } else if (auto* box = dynamic_cast<Window*>(&node)) {
        window = box;
        texts.clear();
        items.clear();
        keypad = nullptr;
        map = nullptr;
    }

    // A window's first child is its shade, which is no button.
    for (const auto& child : std::span(node.children()).subspan(&node == window ? 1 : 0))
        collect(*child);
}

void View::addText(Label& label)
{
    if (label.text().find_first_not_of(' ') == std::string::npos)
        return;
    // The shadow comes first and the text proper right after it, so the later label replaces the
    // earlier. Equal texts of one colour, or under different parents, both stay.
    const bool liesOnItsShadow = !texts.empty() && texts.back()->text() == label.text() &&
                                 texts.back()->color != label.color && texts.back()->parent() == label.parent();
    if (liesOnItsShadow)
        texts.pop_back();
    texts.push_back(&label);
}

bool View::shows(std::string_view text) const
{
    return std::ranges::any_of(texts, [&](Label* label) { return label->text().find(text) != std::string::npos; });
}

MenuItem* View::withCaption(std::string_view caption) const
{
    return firstWith<Label>(buttons, [&](Label* label) { return label->text() == caption; });
}

MenuItem* View::withPicture(std::string_view frameName) const
{
    const Rect frame = director().atlas().frame(frameName);
    return firstWith<Sprite>(buttons, [&](Sprite* sprite) { return sprite->source() == frame; });
}

MenuItem* View::withSymbol(Symbol symbol) const
{
    return withPicture(fmt::format("symbol{}.png", static_cast<int>(symbol)));
}

} // namespace korvash::soak
