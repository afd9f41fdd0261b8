/*
 * Runs a visit as a chain of pages, each made by emptying the scene and adding a new batch node,
 * frame and menu. The page writers then add text and buttons, and a continuation handed in by the
 * caller decides what follows the player's answer or a delay. Prompts pass through once(), so
 * their buttons go dead before the handler runs. A continuation that has to wait for a member
 * callback is kept in memberTarget or genuggeldTarget, where the next call of the same kind
 * replaces it. offer() needs the menu that init() or clearScreen() makes.
 */
#include "ui/house_scene.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "core/savestate.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "ui/input.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr float textMargin = 40;
constexpr float buttonMargin = 100;

void disableMenusOf(const Node& node)
{
    for (const auto& child : node.children()) {
        if (auto* menu = dynamic_cast<Menu*>(child.get()))
            menu->disableItems();
    }
}

} // namespace

void HouseScene::init()
{
    batchNode = add(create<BatchNode>());
    menu = add(create<Menu>());
    autosave();
}

void HouseScene::clearScreen(const std::string& image)
{
    // The old batch node and menu go with the other children, and titel() draws into the new batch
    // node, so that has to be made first.
    removeAllChildren();
    batchNode = add(create<BatchNode>());
    titel(image);
    menu = add(create<Menu>());
}

void HouseScene::startPage(const Text& title)
{
    pageTitle = title;
    clearScreen();
}

void HouseScene::titel(const std::string& image)
{
    const Rect content = drawTitledFrame(*this, *batchNode, {{Utils::xoffset(), 0}, Utils::getSafeArea()}, pageTitle);
    if (image == plainFrame) {
        batchNode->add(createPanel(content, colors::page));
    } else if (director().atlas().has(image)) {
        stretchOver(*batchNode->add(Sprite::fromFrame(image)), content);
    } else {
        batchNode->add(createPanel(content, colors::black));
        const auto picture = add(Sprite::fromFile(image));
        stretchOver(*picture, content);
        picture->opacity = 100;
    }
}

std::shared_ptr<Label> HouseScene::say(float y, std::initializer_list<Text> lines)
{
    return say({textMargin, y}, lines);
}

std::shared_ptr<Label> HouseScene::say(Vec2 position, std::initializer_list<Text> lines)
{
    return Graph::outlines(*this, position, lines);
}

TargetCallback HouseScene::once(TargetCallback handler)
{
    // The buttons are disabled before the handler runs and not after it, because the handler may
    // build the next page, whose new buttons have to stay live.
    return [this, handler = std::move(handler)](Node& sender) {
        deactivateButtons();
        handler(sender);
    };
}

// Goes two levels deep: menus directly on the scene, then menus inside its children, such as the
// one in a keypad. A menu nested deeper is not reached.
void HouseScene::deactivateButtons()
{
    disableMenusOf(*this);
    for (const auto& child : children())
        disableMenusOf(*child);
}

void HouseScene::offerContinue(float y, TargetCallback next)
{
    add(Buttons::warte({buttonMargin, y}, once(std::move(next))));
}

void HouseScene::offerCentredContinue(float y, TargetCallback next)
{
    const float x = platform().visibleSize().width / uiScale() / 2 - 70 - Utils::xoffset() / 2;
    add(Buttons::warte({x, y}, once(std::move(next))));
}

void HouseScene::offerLeave(float y)
{
    offerContinue(y, leave());
}

void HouseScene::askYesNo(float y, const Text& question, TargetCallback onAnswer)
{
    askYesNo({textMargin, y}, question, std::move(onAnswer));
}

void HouseScene::askYesNo(Vec2 position, const Text& question, TargetCallback onAnswer)
{
    add(Buttons::janein(position, question, once(std::move(onAnswer))));
}

void HouseScene::askYesNo(float y, const Text& question, const TargetCallback& onYes, const TargetCallback& onNo)
{
    askYesNo(y, question, [onYes, onNo](Node& button) { (button.tag == Yes ? onYes : onNo)(button); });
}

void HouseScene::askNumber(float y, const Text& question, int minimum, int maximum, TargetCallback onNumber)
{
    // Label sizes are scaled, so the width is divided back into design units. A question 200 units
    // wide runs from 40 to 240, and the keypad at 260 leaves 20 units free.
    const float width = say(y, {question})->size.width / uiScale();
    showKeypad({width + 60, y}, minimum, maximum, std::move(onNumber));
}

void HouseScene::askNumberClearOfText(float y, const Text& question, int minimum, int maximum, TargetCallback onNumber)
{
    const auto line = say(y, {question});
    const auto keypad = showKeypad({line->size.width / uiScale() + 60, y}, minimum, maximum, std::move(onNumber));

    // Level with its question the keypad reaches about a line up, into the line above or the page's title. Moved to
    // the right of that text, it still keeps its number level with the question. This gap also clears the title's
    // plate, which stands 10 units wider than its letters.
    constexpr float gap = 12;
    // Shadows are labels on the page too, so they are tested as well. Each hit moves the keypad
    // further right, and the texts after it are tested against the new place.
    for (const auto& child : children()) {
        const auto* text = dynamic_cast<const Label*>(child.get());
        if (text && text != line.get() && text->boundingBox().intersects(keypad->boundingBox()))
            keypad->position.x = text->boundingBox().right() + gap * uiScale();
    }
}

std::shared_ptr<Input> HouseScene::showKeypad(Vec2 position, int minimum, int maximum, TargetCallback onNumber)
{
    // Input::accept() has already moved the number's label onto the page, so the number stays when
    // the keypad goes.
    const auto report = [onNumber = std::move(onNumber)](Node& keypad) {
        keypad.removeFromParent();
        onNumber(keypad);
    };
    return add(Input::createWithPosition(position, minimum, maximum, once(report)));
}

void HouseScene::zeige_mitglieder(const Text& heading, TargetCallback onPicked, bool selectable)
{
    constexpr int cardsPerColumn = 4;

    memberTarget = std::move(onPicked);
    clearScreen();
    const float top = -Utils::yoffsetScaled();
    say(top + 40, {heading});

    const auto onTap = selectable ? TargetCallback{this, &HouseScene::selectMemberCallback} : TargetCallback{[] {}};
    for (int member = 1; member <= gang().anzahl; ++member) {
        // Members count from 1. Member 6 gets column 1 and row 1, so his card's corner lies at x
        // 310 and at y 220 plus top.
        const int column = (member - 1) / cardsPerColumn;
        const int row = (member - 1) % cardsPerColumn;
        const Vec2 corner = Vec2{40 + 270 * column, 90 + 130 * row} + Vec2{0, top};
        offer(Buttons::gangMember(member, corner, {240, 100}, member, selectable, onTap));
    }
}

void HouseScene::selectMemberCallback(int member)
{
    dieb = member;
    clearScreen();
    continueWithTarget(memberTarget);
}

bool HouseScene::genuggeld(std::int64_t amount, TargetCallback onShortfall)
{
    genuggeldTarget = std::move(onShortfall);
    // Exactly the amount is enough. On a shortfall false comes back at once, while the
    // continuation waits for the window's button, so the caller has to stop there. With 300 EUR
    // against 500 the window names 200.
    if (gang().geld >= amount)
        return true;

    Window& box = openWindow({600, 200}, {"Pech gehabt!", "Tough luck!"});
    Graph::outtextxy(
        box, 40, 495,
        {"Du hast leider {} EUR zuwenig.", "You haven't got enough money. You need {} EUR", amount - gang().geld});
    Graph::outtextxy(box, 40, 525, {"Komm wieder, wenn du genug Geld hast.", "more. Come back when you have enough."});
    box.add(Buttons::warte({230, 565}, {this, &HouseScene::genuggeldCallback}));
    return false;
}

void HouseScene::genuggeldCallback()
{
    // Closing comes first because the continuation may open a window of its own, which
    // closeWindow() would then remove instead.
    closeWindow();
    continueWithTarget(genuggeldTarget);
}

void HouseScene::pause(int milliseconds, TargetCallback waitTarget)
{
    const auto pauseCallback = [this, waitTarget = std::move(waitTarget)] { continueWithTarget(waitTarget); };
    run(after(static_cast<float>(milliseconds) / 1000, pauseCallback));
}

std::shared_ptr<Sprite> HouseScene::loadImage(const std::string& file)
{
    const Rect screen{{}, platform().visibleSize()};
    clearScreen();
    batchNode->add(createPanel(screen, colors::black));

    auto picture = add(Sprite::fromFile(file));
    picture->anchor = {};
    // On a screen of 1600 by 900 a picture of 800 by 600 is scaled by 1.5 to a width of 1200 and
    // starts at x 200. One wider than the screen gets a negative x and loses the same on both
    // sides.
    picture->setScale(screen.height / picture->size.height);
    picture->position = {(screen.width - picture->scaledSize().width) / 2, 0};
    return picture;
}

void HouseScene::showTitle(int number, TargetCallback next)
{
    const int mode = gGamestate->titleMode;
    // Any mode other than Always and FirstVisit skips the title, and so does FirstVisit once it is
    // marked as shown. The continuation then runs before this method returns.
    if (mode != TitleMode::Always && (mode != TitleMode::FirstVisit || showTitles[number])) {
        continueWithTarget(next);
        return;
    }
    showTitles[number] = true;
    loadImage(fmt::format("titel{}.png", number));
    add(Buttons::warte2(once(std::move(next))));
}

Window& HouseScene::openWindow(Size size, const Text& title)
{
    window = add(Window::createWithSize(size, title), Window::zOrder);
    return *window;
}

void HouseScene::closeWindow()
{
    // Null until the first openWindow(). The pointer is kept after the removal, so the window
    // outlives the callback of a button inside it.
    if (window)
        window->removeFromParent();
}

void HouseScene::backToCity()
{
    director().popScene();
}

} // namespace korvash
