// The wanted poster and the victory page: a picture with lettering, and a button to show it off.
#include "turn/next_month_scene.h"

#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "core/tables.h"
#include "engine/platform.h"
#include "turn/accounts.h"
#include "turn/intro_scene.h"
#include "turn/sharing.h"
#include "ui/utils.h"

namespace korvash {

// Speaks of gang() throughout, so current_gang must already point to the gang that has risen. It
// ends in celebrate(), whose tap goes on to the rent in continue6().
void NextMonthScene::showWantedPoster()
{
    const auto poster = loadImage("wanted.png");
    // In design units, as the text calls expect, while poster->position is in pixels. With a
    // uiScale() of 2 and no x offset, a poster at x = 100 gives 50.
    const Vec2 corner{(poster->position.x - 0.8f * Utils::xoffset()) / uiScale(), -Utils::yoffsetScaled()};
    // x and y count from the corner, and y is a copy that moves down 20 units a line. The width is
    // what remains up to the paper's edge: a line that starts at 475 gets 680 - 475 = 205 units,
    // one at 573 gets 107.
    const auto print = [&](float x, float y, std::initializer_list<Text> lines) {
        constexpr float paperEdge = 680;
        for (const Text& line : lines) {
            Graph::writeFitted(*this, corner.x + x, corner.y + y, paperEdge - x, line, {.color = colors::black});
            y += 20;
        }
    };

    print(573, 48, {{"Fahndung ", " Search  "}});
    print(260, 175, {gang().name});
    print(186, 10, {{"Dies ist eine Anzeige der örtl. Polizei:", "An information of the local police:"}});
    // Nine lines from 225 on put the last one at 385, above the next block at 440. The English
    // text is one line shorter, so its last entry is empty.
    print(475, 225,
          {{"Das Photo zeigt", "The photo shows"},
           {"den Kopf der", "the head of"},
           {"Bande,", "the gang,"},
           gang().leader().name + ".",
           {"Die Bandenmit-", "Probably the"},
           {"glieder sind", "gang members"},
           {"wahrscheinlich", "are armed and"},
           {"bewaffnet und", "extremely brutal."},
           {"äußerst brutal.", ""}});
    print(260, 440,
          {{"Für Hinweise, die zur Ergreifung der", "For relevant information that lead"},
           {"Übeltäter führen, ist eine Belohnung", "to the apprehension of the malefactors"},
           {"von {} EUR ausgesetzt.", "you get {} EUR.", rewardFor(gang().status)},
           {"In Untergrundkreisen hat der", "In underground the gang leader"},
           {"Bandenchef den Rang:", "has the status:"}});
    print(300, 550, {raenge[gang().status]});

    const auto photo = add(Sprite::fromFrame("gangster1.jpg"));
    photo->anchor = {};
    photo->scale = poster->scale;
    photo->smooth = true;
    // Reckoned in pixels from the poster itself, not from the corner above, so the offset in units
    // is scaled here. The zero anchor makes this the place of the photo's corner instead of its
    // middle.
    photo->position = poster->position + Vec2{257, 206} * uiScale();

    celebrate({"Wow! Ich bin bei Korvash gerade aufgestiegen! ", "Wow! I just levelled up in Korvash! "},
              {this, &NextMonthScene::continue6});
}

void NextMonthScene::showVictory(const bandentyp& winner)
{
    achievementCompleted(Achievement::WinGame);
    NativeUtils::analyticLogFinishGame(anzahl_spieler);
    NativeUtils::requestReview();

    const auto picture = loadImage("sieg.png");
    picture->position.y += Utils::yoffset();
    constexpr float margin = 40;
    const Vec2 corner{picture->position.x / uiScale() + margin, 530 - Utils::yoffset()};
    // The margin comes off both sides: a picture 800 units wide leaves 800 - 2 * 40 = 720 for the
    // line.
    Graph::writeFitted(*this, corner.x, corner.y, picture->scaledSize().width / uiScale() - 2 * margin,
                       {"Das Spiel ist entschieden! Der Sieger ist {}.", "The game is decided! The winner is {}.",
                        winner.leader().name});
    Graph::outlines(*this, corner + Vec2{0, 20},
                    {{"Durch seinen unermüdlichen Einsatz hat er es vom kleinen Gauner bis an die",
                      "Because of his untiring engagement he has risen from small-time crook to the"},
                     {"Spitze der Unterwelt gebracht. Kein Tresor wird mehr ohne seinen Segen geknackt.",
                      "very top of the underworld. No safe in town is cracked without his blessing."},
                     {"Nun kann er sich in seine Villa zurückziehen und die Füße hochlegen. Der Bürgermeister",
                      "Now he can retire to his villa and put his feet up. The mayor works the fan,"},
                     {"fächelt ihm Luft zu, und der Polizeichef serviert den Champagner.",
                      "and the chief constable serves the champagne."}});

    celebrate({"Wow! Ich bin bei Korvash gerade Chef der Unterwelt geworden! ",
               "Wow! I just became boss of the underworld in Korvash! "},
              &startNewGame);
}

/// Plays the fanfare and offers to share the page. A tap anywhere else goes on.
void NextMonthScene::celebrate(const Text& boast, TargetCallback next)
{
    // Goes in before the share button, which has a menu of its own and must stay within reach
    // above this page-wide item.
    add(Buttons::warte2(once(std::move(next))));

    const float margin = 30 * uiScale();
    const auto button = add(create<Menu>())->add(createShareButton(boast));
    // Replaces the empty position that the button was created with, this time in pixels. On a
    // visible width of 1600 with a margin of 60, no x offset and a button 240 wide, x is 1300.
    button->position = {platform().visibleSize().width - margin - button->size.width - Utils::xoffset(), margin};

    playSound("levelup.wav");
}

} // namespace korvash
