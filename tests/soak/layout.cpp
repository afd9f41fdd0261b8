/*
 * Checks one view of the running game for texts and buttons that overlap or leave the area they
 * belong to, and returns each flaw as a sentence. An inspection does all its work while it is
 * constructed: buttons are held against the page first, then each label not covered by a picture
 * is held against the screen, window, keypad, map, buttons and the labels before it. Labels are
 * measured by their estimated ink, everything else by its whole box.
 */
#include "soak/layout.h"

#include "engine/platform.h"
#include "support/driver.h"
#include "ui/utils.h"

#include <algorithm>
#include <cctype>

namespace korvash::soak {
namespace {

/// The box of the letters alone. A label's own is larger: those of two lines in a row overlap.
Rect inkOf(const Label& label)
{
    const Rect box = Driver::boxOnScreen(label);
    const std::string& text = label.text();
    // A box 40 high with one line break gives lines of 20, so a blank counts as 4.8 and the margin
    // cut from top and bottom is 4 each.
    const float line = box.height / static_cast<float>(1 + std::ranges::count(text, '\n'));
    const float blank = 0.24f * line;
    const float before = blank * static_cast<float>(text.find_first_not_of(' '));
    const float after = blank * static_cast<float>(text.size() - 1 - text.find_last_not_of(' '));
    const float margin = 0.2f * line;
    return {{box.x + before, box.y + margin}, {box.width - before - after, box.height - 2 * margin}};
}

bool liesWithin(const Rect& inner, const Rect& outer)
{
    const Vec2 slack{1, 1}; // for rounding
    // Two opposite corners are enough for upright boxes.
    return outer.contains(inner.origin() + slack) && outer.contains(Vec2{inner.right(), inner.top()} - slack);
}

/// A window's second child holds its surfaces, the border first.
Rect frameOf(const Window& window)
{
    return Driver::boxOnScreen(*window.children().at(1)->children().front());
}

/// The invisible button of "tap anywhere".
bool coversPage(const MenuItem& item)
{
    return item.size == Utils::getSafeArea();
}

// Each run of digits becomes a single #, so "Score 950" and "Score 1200" read the same and a flaw
// does not change its wording with the numbers shown.
std::string quote(const Label& label)
{
    std::string quoted = "\"";
    for (const char letter : label.text()) {
        if (!std::isdigit(static_cast<unsigned char>(letter)))
            quoted += letter;
        else if (quoted.back() != '#')
            quoted += '#';
    }
    return quoted + '"';
}

std::string describe(MenuItem& item)
{
    const auto captions = Driver::findAll<Label>(item);
    return captions.empty() ? "a picture button" : "the button " + quote(*captions.front());
}

/// What the page says, to tell which page a flaw is on.
std::string describe(const View& view)
{
    std::string said;
    for (const Label* label : view.texts)
        said += (said.empty() ? "" : " / ") + quote(*label);
    return said;
}

// Keeps a reference to the view, which must outlive it.
class Inspection {
public:
    explicit Inspection(const View& view) : view(view)
    {
        for (MenuItem* item : view.items) {
            if (item->enabled && !coversPage(*item) && !liesWithin(Driver::boxOnScreen(*item), page))
                flaws.push_back(describe(*item) + " leaves the page that says " + describe(view));
        }
        for (const Label* label : view.texts) {
            if (!isHiddenByPicture(*label))
                inspect(*label);
        }
    }

    std::vector<std::string> flaws;

private:
    /// A picture of the screen's height makes a new page, and the old one's title stays beneath it.
    bool isHiddenByPicture(const Label& label) const
    {
        const auto& siblings = label.parent()->children();
        // The search starts at the label itself, so only siblings that come after it can hide it;
        // a picture elsewhere in the tree does not count.
        return std::any_of(std::ranges::find(siblings, &label, &std::shared_ptr<Node>::get), siblings.end(),
                           [&](const auto& above) {
                               return above->opacity == 255 && above->scaledSize().height >= screen.height - 1 &&
                                      dynamic_cast<Sprite*>(above.get());
                           });
    }

    void inspect(const Label& label)
    {
        const Rect ink = inkOf(label);
        const auto report = [&](const std::string& flaw) { flaws.push_back(quote(label) + ' ' + flaw); };
        // False for a null node, so a view without keypad or map needs no check of its own. A
        // label inside the node is no overlap either.
        const auto meets = [&](const Node* other) {
            return other && !label.isWithin(*other) && ink.intersects(Driver::boxOnScreen(*other));
        };
        const auto onKeypad = [&](const Node& node) { return view.keypad && node.isWithin(*view.keypad); };

        if (!liesWithin(ink, platform().safeArea()))
            report("runs off the screen");
        else if (view.window && !onKeypad(label) && !liesWithin(ink, frameOf(*view.window)))
            report("runs out of its window");
        if (meets(view.keypad))
            report("meets the keypad");
        if (meets(view.map))
            report("meets the map");

        for (MenuItem* item : view.items) {
            // Keypad and page are not compared piece by piece, since a label under the keypad is
            // already reported above.
            if (coversPage(*item) || onKeypad(*item) != onKeypad(label))
                continue;
            if (meets(item))
                report("meets " + describe(*item));
            else if (label.isWithin(*item) && !liesWithin(ink, Driver::boxOnScreen(*item)))
                report("runs out of its button");
        }

        // Each pair is compared once, by the later label. This one is added only afterwards, or it
        // would collide with itself.
        for (const auto& [other, otherInk] : inspected) {
            if (ink.intersects(otherInk) && onKeypad(*other) == onKeypad(label))
                report("collides with " + quote(*other));
        }
        inspected.emplace_back(&label, ink);
    }

    const View& view;
    const Rect screen{{}, platform().visibleSize()};
    const Rect page{{Utils::xoffset(), 0}, Utils::getSafeArea()};
    std::vector<std::pair<const Label*, Rect>> inspected;
};

} // namespace

std::vector<std::string> findLayoutFlaws(const View& view)
{
    return Inspection(view).flaws;
}

} // namespace korvash::soak
