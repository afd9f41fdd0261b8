/*
 * Builds the tappable items and the small prompts made of them. Most items pass through
 * createItem(), which has a look drawn once in the normal and once in the pressed tint, then sets
 * tag and position. Callers give design units with y growing downwards, while inside a box the
 * parts are placed in pixels with y growing upwards. The prompts give all their buttons the same
 * callback, so the tag is what tells the answers apart.
 */
#include "ui/buttons.h"

#include "core/game.h"
#include "core/tables.h"
#include "ui/graph.h"
#include "ui/panel.h"
#include "ui/utils.h"

#include <algorithm>
#include <array>

namespace korvash {
namespace {

constexpr float buttonHeight = 40;
constexpr float captionMargin = 10;

/// Builds an item from a function that draws its look in a given tint.
template <class Look>
Buttons::Item createItem(int tag, Vec2 position, TargetCallback onTap, const Look& look)
{
    // look runs twice and has to build a new node each time, so it must not move anything out of
    // its captures. Both calls finish before this function returns, which is why the callers'
    // lambdas may capture by reference.
    auto item = create<MenuItem>(look(colors::button), look(colors::pressedButton), std::move(onTap));
    item->tag = tag;
    Utils::setPositionTranslated(*item, position);
    return item;
}

std::shared_ptr<Layer> createButtonLayer(Size size, Color tint, std::uint8_t opacity = 255)
{
    auto layer = create<Layer>();
    // The layer is measured in pixels, but the box keeps design units and is scaled, so its
    // corners grow too. For 120 by 40 at a uiScale() of 2, both cover 240 by 80.
    layer->size = size * uiScale();
    const auto box = layer->add(create<NineSlice>("grey_button04.png", Rect{{15, 15}, {15, 15}}));
    box->size = size;
    box->setScale(uiScale());
    box->color = tint;
    box->opacity = opacity;
    return layer;
}

std::shared_ptr<Layer> createButtonLayerWithLine(const Text& text, Color tint)
{
    auto layer = Graph::createCaption(text, {.color = tint, .shadow = false});
    // The underline is as wide as the caption and one design unit thick.
    layer->add(createPanel({{}, {layer->size.width, uiScale()}}, tint));
    return layer;
}

void addSymbol(Layer& box, Symbol symbol, float scale)
{
    // The number of the enum value is part of the frame's name, so renumbering Symbol would change
    // the pictures.
    const auto sprite = box.add(Sprite::fromFrame(fmt::format("symbol{}.png", static_cast<int>(symbol))), 1);
    // Anchored at the middle of its left edge, the symbol sits halfway up in a box of any height.
    sprite->anchor = {0, 0.5};
    sprite->position = {10 * uiScale(), box.size.height / 2};
    sprite->setScale(uiScale() * scale);
}

/// At `x` units from the box's left edge, and halfway up.
std::shared_ptr<Layer> addCaption(Layer& box, float x, const Text& text, const TextStyle& style = {})
{
    auto caption = box.add(Graph::createCaption(text, style));
    caption->position = {x * uiScale(), (box.size.height - caption->size.height) / 2};
    return caption;
}

Buttons::Item genbutton(int tag, Vec2 position, float width, const Text& text, TargetCallback onTap, bool centred,
                        std::uint8_t opacity)
{
    return createItem(tag, position, std::move(onTap), [&](Color tint) {
        auto box = createButtonLayer({width, buttonHeight}, tint, opacity);
        // Leaves the left margin and half as much on the right: a button 60 wide has 45 units for
        // its text.
        const Graph::Fitted line = Graph::fit(text, width - 1.5f * captionMargin);
        const auto caption = addCaption(*box, captionMargin, line.text, line.style);
        // Overrides just the x that addCaption() has set; its y stays halfway up.
        if (centred)
            caption->position.x = (box->size.width - caption->size.width) / 2;
        return box;
    });
}

/// Writes a prompt's question and returns the top left corner of a row of buttons that is centred below it.
Vec2 ask(Layer& prompt, Vec2 position, const Text& question, float rowWidth)
{
    // The caption's size comes back in pixels and is turned into units, as rowWidth and position
    // are. A question 400 wide above a row of 275 shifts the row by 62.5, and a question narrower
    // than the row shifts it to the left.
    const Size size = Graph::outtextxy(prompt, position.x, position.y, question)->size * (1 / uiScale());
    return position + Vec2{(size.width - rowWidth) / 2, 1.5f * size.height};
}

} // namespace

const char* arrowFrame(Direction direction)
{
    // The order must follow the values of Direction from Up onwards. at() throws for a value
    // outside these four, and the returned pointer stays valid because it points to a string
    // literal.
    constexpr std::array frames{"shadedLight26.png", "shadedLight27.png", "shadedLight24.png", "shadedLight25.png"};
    return frames.at(direction - Up);
}

Buttons::Item Buttons::button(int tag, Vec2 position, float width, const Text& text, TargetCallback onTap,
                              std::uint8_t opacity)
{
    return genbutton(tag, position, width, text, std::move(onTap), true, opacity);
}

Buttons::Item Buttons::lbutton(int tag, Vec2 position, float width, const Text& text, TargetCallback onTap)
{
    // Rows are 50 units apart and boxes 40 high, which leaves gaps of 10. Tag 3 lies 100 units
    // below the position.
    return genbutton(tag, position + Vec2{0, 50 * (tag - 1)}, width, text, std::move(onTap), false, 255);
}

Buttons::Item Buttons::symbutton(int tag, Vec2 position, float width, const Text& text, Symbol symbol,
                                 TargetCallback onTap)
{
    return createItem(tag, position, std::move(onTap), [&](Color tint) {
        auto box = createButtonLayer({width, 35}, tint);
        addSymbol(*box, symbol, 1);
        // Starts to the right of the symbol and is not fitted to the box, so the width has to be
        // chosen to suit the text.
        addCaption(*box, 50, text);
        return box;
    });
}

Buttons::Item Buttons::hausbutton(int tag, const Text& line1, const Text& line2, Symbol symbol, TargetCallback onTap)
{
    constexpr float margin = 70;
    // Rows of 70 units every 80, the first at 140. A safe area of 1600 pixels at a uiScale() of 2
    // gives a width of 800 - 140 = 660.
    return createItem(tag, {margin, 60 + 80 * tag}, std::move(onTap), [&](Color tint) {
        auto box = createButtonLayer({Utils::getSafeArea().width / uiScale() - 2 * margin, 70}, tint);
        addSymbol(*box, symbol, 2);
        const auto upper = addCaption(*box, 100, line1);
        const auto lower = addCaption(*box, 100, line2);
        // Both captions start halfway up. The lower one drops by 10 units first, and the upper one
        // is then set on top of it, so this order matters.
        lower->position.y -= 10 * uiScale();
        upper->position.y = lower->position.y + lower->size.height;
        return box;
    });
}

Buttons::Item Buttons::sbutton(int tag, Vec2 position, Size size, std::string_view frame, TargetCallback onTap,
                               std::uint8_t opacity, bool smooth)
{
    return createItem(tag, position, std::move(onTap), [&](Color tint) {
        auto sprite = Sprite::fromFrame(frame);
        sprite->stretchTo(size * uiScale());
        sprite->color = tint;
        sprite->opacity = opacity;
        sprite->smooth = smooth;
        return sprite;
    });
}

Buttons::Item Buttons::spritebutton(int tag, Vec2 position, Size size, std::string_view frame, float scale,
                                    TargetCallback onTap)
{
    return createItem(tag, position, std::move(onTap), [&](Color tint) {
        auto box = createButtonLayer(size, tint);
        const auto sprite = box->add(Sprite::fromFrame(frame));
        sprite->position = {box->size.width / 2, box->size.height / 2};
        // Not multiplied by uiScale(), unlike the box around it, so the caller has to allow for
        // the screen's scale.
        sprite->setScale(scale);
        return box;
    });
}

Buttons::Item Buttons::genbuttonLink(int tag, Vec2 position, const Text& text, TargetCallback onTap)
{
    return createItem(tag, position, std::move(onTap),
                      [&](Color tint) { return createButtonLayerWithLine(text, tint); });
}

Buttons::Item Buttons::gangMember(int tag, Vec2 position, Size size, int member, bool selectable, TargetCallback onTap)
{
    const spielertyp& shown = gang().mitglied[member];
    // The texts are made now, so a card does not follow later changes to the member.
    const std::array<Text, 4> lines{shown.name, describeAttributes(shown), describeWeapon(shown),
                                    shown.pass ? Text{"Pass: Ja", "Passport: Yes"}
                                               : Text{"Pass: Nein", "Passport: No"}};

    return createItem(tag, position, std::move(onTap), [&](Color tint) {
        // A card that cannot be selected gets the same tint for both looks, but it still carries
        // onTap.
        auto card = createButtonLayer(size, selectable ? tint : colors::button);
        float fifths = 1.5f; // above the card's middle
        for (const Text& line : lines) {
            const Graph::Fitted fitted = Graph::fit(line, size.width - 2 * captionMargin);
            // The lines lie at 1.5, 0.5, -0.5 and -1.5 fifths from the middle. On a card 200
            // pixels high that is 60, 20, -20 and -60.
            addCaption(*card, captionMargin, fitted.text, fitted.style)->position.y += fifths * card->size.height / 5;
            fifths -= 1;
        }
        return card;
    });
}

Text describeAttributes(const spielertyp& member)
{
    return {"E: {} K: {} I: {} B: {}", "E: {} S: {} I: {} B: {}", member.e, member.k, member.i, member.b};
}

Text describeWeapon(const spielertyp& member)
{
    return "W: " + waffen[member.waffe].name;
}

std::shared_ptr<Layer> Buttons::janein(Vec2 position, const Text& question, const TargetCallback& onAnswer)
{
    auto prompt = create<Layer>();
    // The row is 275 wide: the second button starts 165 to the right and measures 110.
    Vec2 corner = ask(*prompt, position, question, 275);
    // Keeps the row at least 20 units right of the question's start. A question 200 wide would
    // give -37.5, which becomes 20.
    corner.x = std::max(corner.x, position.x + 20);

    const auto menu = prompt->add(create<Menu>());
    menu->add(symbutton(Yes, corner, 110, {"Ja", "Yes"}, Symbol::Yes, onAnswer));
    menu->add(symbutton(No, corner + Vec2{165, 0}, 110, {"Nein", "No"}, Symbol::No, onAnswer));
    return prompt;
}

std::shared_ptr<Layer> Buttons::eins2vier(Vec2 position, const Text& question, const TargetCallback& onAnswer)
{
    auto prompt = create<Layer>();
    // Three steps of 90 and a last button of 60 make 330. With no lower limit as in janein(), a
    // short question puts the row further left than its own start.
    const Vec2 corner = ask(*prompt, position, question, 330);

    const auto menu = prompt->add(create<Menu>());
    for (int number = 1; number <= 4; ++number)
        menu->add(button(number, corner + Vec2{90 * (number - 1), 0}, 60, std::to_string(number), onAnswer));
    return prompt;
}

std::shared_ptr<Menu> Buttons::warte(Vec2 position, TargetCallback onTap)
{
    auto menu = create<Menu>();
    menu->add(symbutton(1, position, 140, {"Weiter", "Ok"}, Symbol::Continue, std::move(onTap)));
    return menu;
}

std::shared_ptr<Menu> Buttons::warte2(TargetCallback onTap)
{
    auto menu = create<Menu>();
    // The panel has an opacity of 0 and no pressed look, so the item is invisible but takes taps
    // all over the safe area.
    menu->add(create<MenuItem>(createPanel({{}, Utils::getSafeArea()}, colors::white, 0), nullptr, std::move(onTap)));
    return menu;
}

} // namespace korvash
