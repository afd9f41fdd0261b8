// The bank by night: three wheels to set by ear before the reserve alarm goes off.
#include "buildings/bank_scene.h"
#include "core/amounts.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "core/host_bridge.h"
#include "engine/platform.h"
#include "ui/utils.h"

#include <utility>

namespace korvash {
namespace {

constexpr int digitCount = 10;
constexpr float secondsUntilAlarm = 10;

// Two units meet here: breakSafe turns window from picture pixels into the parent's coordinates,
// while addWheel multiplies buttonsLeft by uiScale.
struct WheelPlace {
    Vec2 window;       ///< where the digit stands, in the picture's pixels from its bottom left
    float buttonsLeft; ///< from there to the wheel's two buttons, in design units
};

// One entry for each wheel, from left to right; breakSafe indexes this by wheel, so it needs at
// least wheelCount entries.
constexpr auto wheelPlaces = std::to_array<WheelPlace>({
    {{273.5, 274}, -120},
    {{337.5, 274}, -50},
    {{400.5, 274}, 20},
});
constexpr float buttonsAbove = 51;
constexpr float buttonPitch = 64;

/// Whether the chief's tip was for this bank. It holds for one night, however that ends.
bool useUpTip()
{
    // A tip for another bank is left untouched, so it survives a break-in here.
    if (gang().deal_bank != haus)
        return false;
    gang().deal_bank = 0;
    return true;
}

} // namespace

void BankScene::breakIn()
{
    // Marks this house as the place of the last offence before the outcome is known, so the mark
    // is set whether the safe opens or the alarm goes off.
    verbrechen = haus;
    say(40,
        {{"In der Nacht brichst du unauffällig in den Kasten ein.", "At night you break into the box on the quiet."},
         {"Dir gelingt es auch, die Alarmanlage auszuschalten. ", "You also manage to turn the alarm system off. You"},
         {"Allerdings hast du nur wenig Zeit, da sich nach kurzer",
          "have only a short time though since the substitute"},
         {"Zeit die Ersatz-Alarmanlage einschaltet.", "alarm system switches itself on quite fast."},
         {"Also beeile dich....", "Well, hurry up...."}});
    say(150, {{"(Hilfe: Du musst eine dreistellige Kombination herausfinden.",
               "(Help: You need to find out a three-digit number."},
              {"Jedes mal wenn du eine Zahl änderst, hörst du einen Ton.",
               "Every time you change a number you hear a sound. When the"},
              {"Wenn die richtige Zahl erreicht ist, weicht dieser Ton etwas ab.)",
               "correct number is reached, this sound is slightly different.)"}});
    offerContinue(220, {this, &BankScene::breakSafe});
}

void BankScene::breakSafe()
{
    const auto picture = loadImage("safe.png");
    menu->removeFromParent();
    add(menu, 1); // above the picture

    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        // The wheels start out showing 0. A code digit of 0 is therefore already in place, and its
        // gong sounds only when the wheel is turned away and back.
        safeCode[wheel] = roll(digitCount);
        addWheel(wheel, picture->toParent().point(wheelPlaces[wheel].window));
    }
}

void BankScene::addWheel(int wheel, Vec2 corner)
{
    digitLabel[wheel] = add(Graph::createLabel(std::to_string(safeDigit[wheel]), {.size = 25, .color = colors::black}));
    digitLabel[wheel]->position = corner;

    Vec2 offset{wheelPlaces[wheel].buttonsLeft, buttonsAbove};
    // The up button comes first and the down button 64 units to its right: for wheel 0 they stand
    // at -120 and -56 from the window, both 51 above it, before scaling.
    for (const Direction direction : {Up, Down}) {
        const auto turn = [this, wheel, direction] { safeButtonCallback(wheel, direction == Up ? 1 : -1); };
        const auto button = offer(Buttons::sbutton(2 * wheel + direction, {}, {60, 60}, arrowFrame(direction), turn));
        button->position = corner + offset * uiScale();
        offset.x += buttonPitch;
    }
}

void BankScene::safeButtonCallback(int wheel, int step)
{
    // Between the alarm and the police page the buttons are still there; this keeps a late turn
    // from opening the safe.
    if (safeTimeUp)
        return;
    // The countdown starts with the first turn, not with the page, and the exchange keeps later
    // turns from starting another.
    if (!std::exchange(safeTimerStarted, true))
        run(after(secondsUntilAlarm, [this] { soundAlarm(); }));

    // Adding digitCount keeps the sum from going negative: 0 turned down gives (0 - 1 + 10) % 10 =
    // 9, and 9 turned up gives 20 % 10 = 0.
    safeDigit[wheel] = (safeDigit[wheel] + step + digitCount) % digitCount;
    digitLabel[wheel]->setText(std::to_string(safeDigit[wheel]));
    // The gongs are the puzzle's only clue, so they sound even with the sound switched off.
    platform().playSound(safeDigit[wheel] == safeCode[wheel] ? "gong3.wav" : "gong1.wav");

    if (safeDigit == safeCode) {
        loadImage("safeopen.png");
        // Without this the alarm could still go off while the open safe is being shown.
        stopAllActions(); // the countdown
        pause(2000, {this, &BankScene::breakSafeSuccess});
    }
}

void BankScene::soundAlarm()
{
    safeTimeUp = true;
    playSound("safe3.wav");
    pause(1000, {this, &BankScene::breakSafeGameOver});
}

void BankScene::breakSafeGameOver()
{
    // Called for its effect alone: a failed attempt uses up the tip as well.
    useUpTip();
    clearScreen();
    say(40, {{"Die Sirene ertönt und sofort stürmen mehrere", "The siren sounds and several policemen immediately"},
             {"Polizisten den Tresorraum.", "storm the strongroom."}});
    erw_polizei(leave());
}

void BankScene::breakSafeSuccess()
{
    const bool tipped = useUpTip();
    // A tip raises both the base and the step: a roll of 37 gives 15000 + 3700 = 18700 EUR with
    // it, while a roll of 12 gives 5000 + 120 = 5120 EUR without it.
    const int loot = tipped ? 15000 + 100 * roll(100) : 5000 + 10 * roll(20);
    achievementCompleted(Achievement::OpenSafe);
    earnPoints(1);
    earnMoney(loot);

    clearScreen();
    say(40, {{"Der Kasten ist offen!", "The box is open!"}});
    if (tipped) {
        say(60,
            {{"Der Bankchef hatte nicht gelogen. Du findest", "The bank chief was right. You find "},
             {"{} EUR im Safe. Das hat sich ja gelohnt!", "{} EUR in the safe. That was worth the trouble!", loot}});
        offerLeave(110);
    } else {
        say(60, {{"Du findest {} EUR in kleinen Scheinen.", "You find {} EUR in little bills.", loot}});
        offerLeave(90);
    }
}

} // namespace korvash
