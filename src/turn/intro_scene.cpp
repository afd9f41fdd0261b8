#include "turn/intro_scene.h"

#include "core/game.h"
#include "core/gamestate.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "ui/utils.h"

namespace korvash {
namespace {

constexpr int firstStoryLines = 11;
constexpr int secondStoryLines = 7;
constexpr int shotCount = 30;
constexpr float fadeSeconds = 1.25f;

} // namespace

void startNewGame()
{
    director().replaceScene(createScene<IntroScene>());
}

void IntroScene::init()
{
    HouseScene::init();
    intro1();

    // From here until the last player is set up, a launch starts over and does not continue half a game.
    gGamestate->savestate->introCompleted = false;
    gGamestate->savestate->write();
    init_new_game();
}

/// At the top of a black page, as wide as the screen. Like everything of the atlas on these pages, with hard pixels.
void IntroScene::showPicture(std::string_view frame)
{
    const Size screen = platform().visibleSize();
    clearScreen();
    batchNode->add(createPanel({{}, screen}, colors::black));

    const auto picture = batchNode->add(Sprite::fromFrame(frame));
    picture->anchor = {0.5, 1};
    picture->setScale(screen.width / picture->size.width);
    picture->position = {screen.width / 2, screen.height};
}

/// It is invisible until the caller fades it in.
std::shared_ptr<Sprite> IntroScene::addStoryLine(int picture, int line)
{
    auto lettering =
        batchNode->add(Sprite::fromFrame(fmt::format("intro{0}{1}/intro{0}{1}-{2}.bmp", picture, spr("d", "e"), line)));
    lettering->setScale(uiScale());
    lettering->opacity = 0;
    return lettering;
}

/// The story appears line below line, and ends in a hail of bullets.
void IntroScene::intro1()
{
    showPicture("intro1.bmp");
    for (int above = 0; above < firstStoryLines; ++above) {
        const auto line = addStoryLine(1, above + 1);
        Utils::setPositionTranslated(*line, {50, 333 + 23 * above});
        line->run(sequence({delay(fadeSeconds * static_cast<float>(above)), fadeIn(fadeSeconds)}));
    }

    float lastShot = 0;
    for (int number = 1; number <= shotCount; ++number)
        lastShot = fireShot(number);

    const auto gotoIntro2 = [this] { intro2(); };
    add(Buttons::warte2(gotoIntro2));
    run(after(lastShot + 1, gotoIntro2));
}

/// Returns the seconds until it strikes.
float IntroScene::fireShot(int number)
{
    const Size screen = platform().visibleSize();
    const auto hole = batchNode->add(Sprite::fromFrame("intros.png"));
    hole->visible = false;
    hole->anchor = {0, 0.5};
    hole->setScale(uiScale());
    hole->rotation = static_cast<float>(roll(360));
    hole->position.x = static_cast<float>(roll(static_cast<int>(screen.width)));
    hole->position.y = static_cast<float>(roll(static_cast<int>(screen.height)));

    const int hundredths = 5 * number + roll(10);
    const float seconds = firstStoryLines * fadeSeconds + static_cast<float>(hundredths) / 100;
    hole->run(sequence({delay(seconds), show(), call([] { playSound("pistole.wav"); })}));
    return seconds;
}

/// Each line gives way to the next, and they go on behind the wizard's windows.
void IntroScene::intro2()
{
    stopAllActions();
    showPicture("intro2.bmp");
    // On a very wide screen the picture reaches down behind the story, which could not be read on it.
    batchNode->add(createPanel({{}, {platform().visibleSize().width, 72 * uiScale()}}, colors::black));

    for (int number = 1; number <= secondStoryLines; ++number) {
        const auto line = addStoryLine(2, number);
        line->position = {platform().visibleSize().width / 2, 40 * uiScale()};

        const Action appear = sequence({delay(3 * fadeSeconds * static_cast<float>(number - 1)), fadeIn(fadeSeconds)});
        line->run(number == secondStoryLines ? appear : sequence({appear, delay(fadeSeconds), fadeOut(fadeSeconds)}));
    }

    // The wait goes with the button, so a tap that skips it also calls it off.
    const auto gotoIntro3 = [this] { introSetMaxPoints(); };
    skipButton = add(Buttons::warte2(gotoIntro3));
    skipButton->run(after(4, gotoIntro3));
}

} // namespace korvash
