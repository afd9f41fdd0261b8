// How the player answers pages of text and buttons.
#include "soak/player.h"

#include "core/game.h"
#include "engine/text_field.h"
#include "ui/buttons.h"

#include <cmath>

namespace korvash::soak {
namespace {

constexpr std::array names{"Al", "Maria", "Jürgen", "Charlotte", "Maximilian", "Big Tony", "Night Owls", "Die Füchse"};

/// More of the widest letters than the wizard's field takes, which keeps what fits within its limit.
std::string longName(std::string_view letters)
{
    std::string name;
    while (name.size() < 400)
        name += letters;
    return name;
}

const std::array longNames{longName("W"), longName("Ẅ"), longName("Ш"), longName("WẄШ")};

std::string captionOf(MenuItem& button)
{
    const auto labels = Driver::findAll<Label>(button);
    return labels.empty() ? std::string() : labels.front()->text();
}

} // namespace

void Player::answer(const View& view)
{
    if (view.keypad)
        typeNumber(view, anyNumber(*view.keypad));
    else if (view.map && (view.buttons.empty() || dice.oneIn(2)))
        tap(*dice.pick(view.map->pickable()));
    else if (view.withPicture(arrowFrame(Up)))
        crackSafe(view);
    else
        tapAnyButton(view);
}

void Player::answerWizard(const View& view)
{
    if (view.keypad) {
        typeNumber(view, wanted.targetScore);
    } else if (const auto* players = view.withCaption(std::to_string(wanted.players))) {
        tap(*players);
    } else if (const auto* headStart = view.withSymbol(wanted.headStart ? Symbol::Yes : Symbol::No)) {
        tap(*headStart);
    } else if (const auto field = director().keyboardTarget(); field && field->text().empty()) {
        game.type(wanted.longNames ? dice.pick(longNames) : std::string(dice.pick(names)));
        if (dice.oneIn(2))
            game.pressEnter();
    } else {
        tap(*dice.pick(view.buttons));
        wait(dice.oneIn(20) ? 20 : 0.3); // now and then long enough to see the story to its end
    }
}

void Player::answerHub(const View& view)
{
    const MenuItem* drive = view.withPicture(spr("mainMenu2d.png", "mainMenu2e.png"));
    const MenuItem* noOne = view.withCaption(spr("Keiner", "No-one"));
    const MenuItem* back = view.withCaption(spr("Zurück", "Back"));
    const bool asksForNewGame = view.shows(spr("ein neues Spiel starten?", "start a new game?"));

    if (view.keypad)
        typeNumber(view, wanted.targetScore);
    else if (drive && !dice.oneIn(6))
        tap(*drive);
    else if (back && dice.oneIn(3))
        tap(*back);
    else if (noOne && !dice.oneIn(10))
        tap(*noOne);
    else if (asksForNewGame && !dice.oneIn(20))
        tap(*view.withSymbol(Symbol::No));
    else
        tapAnyButton(view);
}

void Player::tapAnyButton(const View& view)
{
    const MenuItem* yes = view.withSymbol(Symbol::Yes);
    const MenuItem* no = view.withSymbol(Symbol::No);
    if (yes && no)
        return tap(dice.oneIn(5) ? *no : *yes);

    for (const Symbol strengthening : {Symbol::Room, Symbol::Hire, Symbol::Weapons}) {
        if (const MenuItem* row = view.withSymbol(strengthening); row && dice.oneIn(2))
            return tap(*row);
    }
    // With long names he seeks out the page on which one player asks another by name: an office changes hands.
    if (const MenuItem* office = view.withSymbol(Symbol::BuyOffice);
        office && wanted.longNames && gang().geschaeft == 0 && dice.oneIn(2))
        return tap(*office);

    const MenuItem* wayOut = view.withSymbol(Symbol::Leave);
    MenuItem* chosen = dice.pick(view.buttons, [&](MenuItem* button) {
        const std::string caption = captionOf(*button);
        if (caption == spr("Teilen", "Share"))
            return 0.0005; // Its screenshot takes as long as a thousand taps.
        return (button == wayOut ? 0.05 : 1) * (caption.empty() ? 1 : experience.appealOf(caption));
    });
    if (view.buttons.size() > 1)
        experience.choose(captionOf(*chosen));
    tap(*chosen);
}

/// The ends of the range, a few months, or a sum of any magnitude.
int Player::anyNumber(const Input& keypad)
{
    const int range = keypad.maximum - keypad.minimum;
    switch (dice.between(1, 10)) {
    case 1: return keypad.minimum;
    case 2: return keypad.maximum;
    case 3:
    case 4:
    case 5: return keypad.minimum + static_cast<int>(std::pow(range, dice.fraction()) * (range > 0));
    case 6: return keypad.minimum + dice.between(0, range);
    default: return keypad.minimum + std::min(range, dice.between(1, 4));
    }
}

/// He watches the keypad's display, since a stray tap may have put something there.
void Player::typeNumber(const View& view, int number)
{
    const Label& display = *Driver::findAll<Label>(*view.keypad).front();
    const auto key = [&](std::string_view caption) -> const MenuItem& {
        if (const MenuItem* button = view.withCaption(caption))
            return *button;
        throw std::runtime_error(fmt::format("the key {} cannot be tapped", caption));
    };

    for (std::size_t digits = display.text().size(); digits > 0; --digits)
        game.tap(key("<"));
    for (const char digit : std::to_string(number))
        game.tap(key({&digit, 1}));
    tap(key("="));
}

/// He turns one wheel after the other until its gong sounds different.
void Player::crackSafe(const View& view)
{
    game.machine.sounds.clear();
    tap(*view.buttons.at(2 * (wheel % 3)));
    if (std::ranges::count(game.machine.sounds, "gong3.wav") > 0)
        ++wheel;
    wait(skill < 3 ? 1 : 0.1);
}

} // namespace korvash::soak
