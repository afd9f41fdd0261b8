/*
 * Covers three ways to get something out of a bank: threatening the cashier, blackmailing the
 * chief and opening the safe by hand. A raid depends first on rank and weapon, then on a roll that
 * decides whether guards must be fought before the money is paid. The safe is a puzzle of three
 * wheels against a countdown, so its tests move the clock with exact waits and compare the sounds
 * played. Bank 143 is the scene throughout, and deal_bank holds the bank that a tip points to,
 * which raises the loot if it is this one.
 */
#include "buildings/bank_scene.h"
#include "support/battles.h"
#include "support/crime_scene_test.h"
#include "ui/mini_map_layer.h"

namespace korvash {
namespace {

using testing::ElementsAre;

// Raids come in two steps, raid and awaitCashier, because a cashier who is not impressed ends the
// scene before any roll is needed.
class Bank : public CrimeSceneTest {
protected:
    /// The gang's second member threatens the cashier.
    void raid(int weapon)
    {
        // Cleared so that a test may raid several times and still see whether the latest raid
        // counted as a crime.
        verbrechen = 0;
        setMembers(2);
        gang().mitglied[2].waffe = weapon;
        enter<BankScene>(143);
        tap("A normal bank raid");
        tapTag(2);
    }

    // Call it only after a raid that frightens: the crime must be on record before the cashier has
    // answered.
    void awaitCashier(std::initializer_list<int> rolls)
    {
        EXPECT_EQ(verbrechen, 143);
        script(rolls);
        wait(1.6);
    }
};

TEST_F(Bank, TheCashierLaughsOnlyAtHandsBladesSticksAndClubs)
{
    // Row 0, no weapon at all, is what a member never carries in play.
    constexpr struct {
        int weapon;
        bool frightens;
    } rows[] = {{Weapon::None, true},           {Weapon::Hands, false},       {Weapon::Knife, false},
                {Weapon::ThrowingStars, false}, {Weapon::Pistol, true},       {Weapon::Rifle, true},
                {Weapon::MachineGun, true},     {Weapon::HandGrenades, true}, {Weapon::RiotStick, false},
                {Weapon::Club, false}};

    gang().status = 2;
    for (const auto& [weapon, frightens] : rows) {
        SCOPED_TRACE(weapon);
        raid(weapon);
        if (frightens) {
            // The 3 means no alarm, where 1 and 2 bring guards. The 39 comes out as 4190 EUR.
            awaitCashier({3, 39});
            expectEnd("You get away with 4190 EUR.", 4190, 1);
        } else {
            expectEnd("Perhaps Member 2 should have a suitable");
            EXPECT_EQ(verbrechen, 0);
        }
    }
    EXPECT_TRUE(earned(Achievement::RaidBank));

    // A high rank does not make up for a weak weapon.
    gang().status = 10;
    raid(Weapon::Club);
    expectEnd("Perhaps Member 2 should have a suitable");
}

TEST_F(Bank, ACashierTakesOnlyRankTwoSeriously)
{
    gang().status = 1;
    raid(Weapon::Pistol);
    expectEnd("mistakes you for a teenager");
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Bank, TheAlarmBringsGuards)
{
    raid(Weapon::Pistol);
    // The first 1 raises the alarm and the others make up the guards, of whom the first gets a
    // pistol and the third a machine gun.
    awaitCashier({1, 0, 1, 2, 0, 1});
    EXPECT_EQ(gegnerbande.mitglied[1].waffe, Weapon::Pistol);
    EXPECT_EQ(gegnerbande.mitglied[3].waffe, Weapon::MachineGun);
    startBattle();
    loseBattle(*this);
    expectArrest("The guardians have finished you!");
    EXPECT_FALSE(earned(Achievement::RaidBank));

    raid(Weapon::Pistol);
    awaitCashier({2});
    startBattle({20});
    winBattle(*this);
    expectEnd("You get away with 4000 EUR.", 4000, 1);
    EXPECT_TRUE(earned(Achievement::RaidBank));
}

TEST_F(Bank, TheBlackmailedChiefNamesAnotherBank)
{
    gang().deal_bank = 140;
    enter<BankScene>(143);
    blackmailForDeal("Blackmail");
    // The tip moves from bank 140 to 145, which is not the bank the gang stands in.
    script({3, 9, 5});
    tapOk();
    EXPECT_NE(find<MiniMapLayer>(), nullptr);
    expectEnd("it is the following bank", 0, 1);
    EXPECT_EQ(gang().deal_bank, 145);
    EXPECT_EQ(verbrechen, 143);
}

class Safe : public CrimeSceneTest {
protected:
    // Button tags, an up and a down for each wheel from left to right.
    enum Button { FirstUp = 1, FirstDown, SecondUp, SecondDown, ThirdUp, ThirdDown };

    // The rolls become the combination, while the wheels themselves start at 0. The sounds made so
    // far are dropped, so that a test sees only those of the wheels and the alarm.
    void breakIn(std::initializer_list<int> combination)
    {
        verbrechen = 0;
        enter<BankScene>(143);
        tap("Nothing at all!");
        EXPECT_EQ(verbrechen, 143);
        script(combination);
        tapOk();
        machine.sounds.clear();
    }
};

TEST_F(Safe, TheWheelsWrapAndGongEvenWithTheSoundOff)
{
    gGamestate->playSounds = false;
    gang().deal_bank = 140;
    breakIn({9, 2, 0});
    // From 0 the first wheel goes down to 9, its right digit, and gives gong3. The third also goes
    // to 9 and the second to 1, both wrong, and each gives gong1.
    for (const Button button : {FirstDown, ThirdDown, SecondUp})
        tapTag(button);
    EXPECT_THAT(page(), HasSubstr("9\n1\n9"));
    // The third wheel wraps from 9 back to 0 and the second reaches 2. Both are now right, and the
    // safe opens on 9, 2, 0.
    tapTag(ThirdUp);
    tapTag(SecondUp);
    EXPECT_THAT(machine.sounds, ElementsAre("gong3.wav", "gong1.wav", "gong1.wav", "gong3.wav", "gong3.wav"));
    EXPECT_THAT(buttons(), testing::IsEmpty());

    script({39});
    wait(2.1);
    expectEnd("You find 5190 EUR in little bills.", 5190, 1);
    EXPECT_TRUE(earned(Achievement::OpenSafe));
    // The tip was for another bank, so it stays.
    EXPECT_EQ(gang().deal_bank, 140);
}

TEST_F(Safe, OpeningItAtTheLastMomentStopsTheAlarmAndPaysOutTheTip)
{
    gang().deal_bank = 143;
    breakIn({2, 0, 0});
    wait(30); // the countdown starts with the first turn
    tapTag(FirstUp);
    // The second turn comes 9.8 seconds after the first, just inside the limit of ten. The wheels
    // at 0 are right already and need no turn.
    wait(9.8);
    tapTag(FirstUp);
    script({199});
    // Runs well past the tenth second, to show that an open safe no longer sets off the alarm.
    wait(5);
    expectEnd("24900 EUR in the safe", 24900, 1);
    EXPECT_EQ(gang().deal_bank, 0);
}

TEST_F(Safe, AfterTenSecondsTheWheelsAreStuckAndThePoliceCome)
{
    gang().deal_bank = 143;
    breakIn({2, 0, 0});
    tapTag(FirstUp);
    wait(10.2);
    // Would complete the combination, but comes 0.2 seconds too late and makes no gong.
    tapTag(FirstUp);
    EXPECT_THAT(machine.sounds, ElementsAre("gong1.wav", "safe3.wav"));
    wait(1);
    expectArrest("The siren sounds");
    EXPECT_EQ(gang().deal_bank, 0);
}

TEST_F(Safe, TheAlarmObeysTheSoundSwitchAndSparesATipForAnotherBank)
{
    gGamestate->playSounds = false;
    gang().deal_bank = 140;
    breakIn({2, 0, 0});
    tapTag(SecondDown);
    // Long enough for the siren and the arrest that follows a second later.
    wait(11.2);
    EXPECT_THAT(machine.sounds, ElementsAre("gong1.wav"));
    expectArrest("The siren sounds");
    EXPECT_EQ(gang().deal_bank, 140);
}

TEST_F(Safe, TheDigitsStandInTheWheelsWindowsOnEveryScreen)
{
    for (const Screen& screen : {screens::page, screens::fullHd, screens::wideWithCutOut}) {
        machine.screen = screen;
        // Starts again for the new screen before the safe is opened.
        startBare();
        breakIn({1, 1, 1});
        const auto sprites = findAll<Sprite>();
        const auto picture =
            std::ranges::find(sprites, "safe.png", [](Sprite* sprite) { return sprite->picture()->file; });
        ASSERT_NE(picture, sprites.end());
        // Drawn without the digits, so that the colours are those of the window behind them.
        const sdl::Surface safe = drawAlone({*picture});

        int digits = 0;
        for (const Label* label : findAll<Label>()) {
            // No wheel has been turned yet, so all three digits read 0.
            if (label->text() != "0")
                continue;
            ++digits;
            // The window is light wherever the digit may stand.
            const Rect digit = boxOnScreen(*label);
            for (const Vec2 point : {digit.origin(), digit.centre(), Vec2{digit.right(), digit.top()}}) {
                const Color colour = colourAt(safe, point);
                EXPECT_GT(std::min({colour.r, colour.g, colour.b}), 200)
                    << digits << ": " << point.x << ", " << point.y;
            }
        }
        EXPECT_EQ(digits, 3);
    }
}

TEST_F(Safe, EveryButtonTurnsItsWheelOnEveryScreen)
{
    for (const Screen& screen : {screens::page, screens::fullHd, screens::wideWithCutOut}) {
        machine.screen = screen;
        startBare();
        breakIn({1, 1, 1});
        for (const Button button : {FirstDown, SecondDown, ThirdDown})
            tapTag(button);
        EXPECT_THAT(page(), HasSubstr("9\n9\n9"));
        // Each wheel goes from 9 over 0 to 1, and the last turn completes 1, 1, 1.
        for (const Button button : {FirstUp, FirstUp, SecondUp, SecondUp, ThirdUp, ThirdUp})
            tapTag(button);
        wait(2.1);
        EXPECT_THAT(page(), HasSubstr("The box is open!"));
    }
}

} // namespace
} // namespace korvash
