/*
 * Plays battles through the screen, by taps and waiting, and checks both the page and the gangs
 * behind it. The fixture fills the two global gangs, starts a BattleScene on them and collects the
 * reported winners, 1 for ours and 2 for theirs. A typical test musters, starts, puts figures into
 * place, scripts the rolls and only then acts, because put needs the figures of a started battle.
 * Actions return while they are still running, so a test has to wait before it checks what shows
 * only at their end. Some later tests repeat this on several screens and measure the layout in
 * pixels.
 */
#include "core/enemies.h"
#include "encounters/battle_scene.h"
#include "engine/picture_scales.h"
#include "support/battles.h"
#include "support/game_test.h"

namespace korvash {
namespace {

using namespace Weapon;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* foot = "buttonfoot.png";
constexpr const char* weaponButton = "buttonweapon.png";

class Battle : public GameTest {
protected:
    static bandentyp& ours() { return gang(); }
    static bandentyp& theirs() { return gegnerbande; }

    // Each member is overwritten whole, so a fallen flag or a figure from an earlier battle in the
    // same test goes back to its default. Code that wants other weapons or energies must set them
    // after this call.
    static void muster(bandentyp& team, const std::string& name, int count, int weapon, int energy = 20)
    {
        team.name = name + "s";
        team.anzahl = count;
        team.automatic = false;
        for (int n = 1; n <= count; ++n)
            team.mitglied[n] = {
                .name = fmt::format("{} {}", name, n), .e = energy, .waffe = weapon, .bild = 7, .bildsatz = 3};
    }

    /// Two gangs, both played by hand.
    void musterBoth(int ourCount, int theirCount, int weapon, int energy = 20)
    {
        muster(ours(), "Shark", ourCount, weapon, energy);
        muster(theirs(), "Jackal", theirCount, weapon, energy);
    }

    // The callback reads fight_winner at the moment the battle reports its end, so results shows
    // how often that happened as well as who won.
    void start()
    {
        push(createScene<BattleScene>(ours(), theirs(), [this] { results.push_back(fight_winner); }));
    }

    /// Carries a member and his figure to another cell.
    static void put(bandentyp& team, int member, Cell cell)
    {
        Sprite& figure = *team.mitglied[member].sprite;
        const Cell old = cellOf(team, member);
        const Size size = figure.scaledSize();
        // Screen heights grow upwards while rows count downwards, hence the swapped order: from
        // row 5 to row 3 the figure rises by two of its heights. The old cell must be read before
        // setCell replaces it.
        figure.position =
            figure.position + Vec2{(cell.column - old.column) * size.width, (old.row - cell.row) * size.height};
        setCell(team, member, cell);
    }

    void awaitStep()
    {
        // The weapon button is the sign to wait for, because a hemmed-in member gets no foot
        // button. Turns played by the computer show neither, so they are waited through.
        waitUntil([this] { return fight_winner != 0 || showsPicture(weaponButton); }, 120);
    }

    /// Both return as soon as the action has begun.
    void walk(Direction direction) { act(foot, direction); }
    void attack(Direction direction) { act(weaponButton, direction); }

    void act(const char* button, Direction direction)
    {
        // Waiting first lets actions be written one after another, each by whoever is next to act.
        // It also means that a test must script its rolls before the call that uses them.
        awaitStep();
        tapPicture(button);
        tapPicture(arrowFrame(direction));
        waitUntil([this] { return !showsPicture("kampfBorder.png"); });
    }

    void giveUp()
    {
        // The button only opens a question, and the battle goes on behind it until the answer.
        tap("Give up");
        tapYes();
    }

    /// The computer's rules choose the taps for whoever is played by hand.
    void playToTheEnd()
    {
        // The comma makes each round wait for a step before it looks at the winner. The limit
        // turns a battle that goes round in circles into a failure instead of an endless test.
        for (int step = 0; awaitStep(), fight_winner == 0; ++step) {
            ASSERT_LT(step, 1000) << "the battle does not end";
            const auto [team, member] = actor();
            const Decision decision = autoplay(*team, member, team == &ours() ? theirs() : ours());
            act(decision.walks ? foot : weaponButton, decision.direction);
        }
    }

    /// Whom the panel names.
    std::pair<bandentyp*, int> actor() const
    {
        for (bandentyp* team : {&ours(), &theirs()}) {
            for (int member = 1; member <= team->anzahl; ++member) {
                // The line break after the name keeps Shark 1 from matching while the panel shows
                // Shark 10.
                if (shows(team->mitglied[member].name + "\nE: "))
                    return {team, member};
            }
        }
        throw std::runtime_error("nobody acts on this page:\n" + page());
    }

    static int killedEnemies() { return gGamestate->savestate->leaderBoardKilledEnemies; }

    std::vector<int> results;
};

TEST_F(Battle, APageOffersTheBattleAndHearsOfItsEnd)
{
    musterBoth(1, 1, Hands);
    // This replaces the Jackals in the global enemy gang with a team from the hotel's table, so
    // the page offers a real encounter.
    konverttyp(&hotelgegner[2]);
    push(createScene<HouseScene>());
    HouseScene& caller = *find<HouseScene>();
    const auto fight = [&] {
        caller.clearScreen();
        caller.offerBattle(100, [this] { results.push_back(fight_winner); });
        tapOk();
    };

    fight();
    tap("Give up");
    // Declining the question must leave the battle running, or the loss that follows could not be
    // played.
    tapNo();
    loseBattle(*this);
    EXPECT_EQ(killedEnemies(), 0);
    EXPECT_FALSE(earned(Achievement::WinBattle));

    fight();
    winBattle(*this);
    EXPECT_EQ(killedEnemies(), 5);
    EXPECT_TRUE(earned(Achievement::WinBattle));
    EXPECT_TRUE(earned(Achievement::WinBattles));

    EXPECT_THAT(results, ElementsAre(2, 1));
    EXPECT_EQ(find<HouseScene>(), &caller);
    // The gang outlives the battle scene, so its members must not keep hold of figures that
    // belonged to it.
    EXPECT_EQ(ours().leader().sprite, nullptr);
}

// The result has to appear on starting, without a step, as there is nobody on the other side who
// could act.
TEST_F(Battle, AGangWithoutMembersLosesAtOnce)
{
    musterBoth(1, 0, Hands);
    start();
    EXPECT_THAT(page(), HasSubstr("Winner: Sharks\nLosses:\nSharks\nNo\nJackals\nNo\n"));
}

TEST_F(Battle, MembersActInOrderAndEachSideHasItsOwnFigures)
{
    musterBoth(2, 2, Pistol);
    start();
    EXPECT_TRUE(showsPicture("kampf61.png") && showsPicture("kampf42.png"));
    EXPECT_EQ(page(), "Give up\nSharks\nShark 1\nE: 20 S: 0 I: 0 B: 0\nW: Pistol\nJackals\n");

    // The whole first gang acts before the second, and then the round begins again. Each of the
    // four walks moves the member named before, so after the loop everyone has gone exactly one
    // cell to the left.
    for (const std::string name : {"Shark 2", "Jackal 1", "Jackal 2", "Shark 1"}) {
        walk(Left);
        awaitStep();
        EXPECT_THAT(page(), HasSubstr(name));
    }
    EXPECT_EQ(cellOf(ours(), 1), (Cell{3, 5}));
    EXPECT_EQ(cellOf(theirs(), 2), (Cell{11, 3}));
}

TEST_F(Battle, ADoubleTapOnAnArrowIsOneStep)
{
    musterBoth(2, 1, Hands);
    start();
    tapPicture(foot);
    // The spot is noted beforehand because the second tap must land there even if the arrow has
    // gone. The last button is the arrow to the right, which takes Shark 1 from column 4 to 5. A
    // second step would show on him or on Shark 2, who is next.
    const Vec2 arrow = boxOnScreen(*buttons().back()).centre();
    director().touchBegan(arrow);
    director().touchEnded(arrow);
    tapAt(arrow);
    wait(2);
    EXPECT_EQ(cellOf(ours(), 1), (Cell{5, 5}));
    EXPECT_EQ(cellOf(ours(), 2), (Cell{4, 3}));
}

// Shark 1 stands at column 3, row 4, between the opponent on his left and Shark 3 on his right.
// That lets one setup cover a hit, a blow at a friend and an opponent hidden behind a friend.
TEST_F(Battle, ABlowReachesOnlyAnOpponentInTheNextCell)
{
    musterBoth(3, 1, Hands);
    start();
    put(theirs(), 1, {2, 4});
    put(ours(), 3, {4, 4});
    const Sprite& striker = *ours().leader().sprite;
    const Vec2 home = striker.position;

    // The 4 hits and the 2 becomes a damage of 3, which takes the opponent from 20 to 17. The text
    // appears at once, while the sound waits for the blow to land.
    script({4, 2});
    attack(Left);
    EXPECT_THAT(page(), HasSubstr("Hit! Energy -3"));
    EXPECT_THAT(machine.sounds, IsEmpty());
    wait(0.5);
    EXPECT_TRUE(striker.flipped && showsPicture("kampf121.png"));

    attack(Up);   // at a friend
    attack(Left); // at a friend, with the opponent behind him
    EXPECT_EQ(ours().mitglied[3].e, 20);
    EXPECT_EQ(theirs().leader().e, 17);
    // One sound for three blows: those aimed at friends land on nobody and stay silent.
    EXPECT_THAT(machine.sounds, ElementsAre("faustschlag.wav"));
    EXPECT_FALSE(striker.flipped || showsPicture("kampf121.png"));
    EXPECT_EQ(striker.position, home);

    script({5});
    attack(Right);
    EXPECT_THAT(page(), HasSubstr("Missed!"));
    EXPECT_EQ(ours().leader().e, 20);
    awaitStep();
    EXPECT_THAT(page(), Not(HasSubstr("Missed!")));
}

TEST_F(Battle, EachWeaponShootsAsFarAsItsRange)
{
    const struct {
        int weapon;
        int columns;
        std::vector<std::string> sounds;
    } cases[] = {{ThrowingStars, 7, {}},
                 {Pistol, 6, {"waffe4.wav"}},
                 {Rifle, 9, {"waffe5.wav"}},
                 {MachineGun, 10, {"waffe6.wav"}},
                 {HandGrenades, 10, {"handgranate.wav"}}};
    for (const auto& [weapon, columns, sounds] : cases) {
        SCOPED_TRACE(weapon);
        musterBoth(1, 1, weapon);
        start();
        // Our man stands in column 4, so the target is exactly the weapon's range away. Two zero
        // rolls are a hit for 1, from 20 to 19.
        put(theirs(), 1, {4 + columns, 4});
        machine.sounds.clear();
        script({0, 0});
        attack(Right);
        awaitStep();
        EXPECT_EQ(theirs().leader().e, 19);
        EXPECT_EQ(machine.sounds, sounds);

        // The longest shots end on the very edge of the next cell.
        put(ours(), 1, {columns == 10 ? 2 : 3, 4});
        const int drawn = machine.rollsDrawn;
        attack(Left);
        awaitStep();
        // Now the distance is one column more than the range, for the pistol from column 10 to 3,
        // or two more for the longest shots. A shot that reaches nobody must not draw a roll, so
        // the count shows the miss without relying on chance.
        EXPECT_EQ(machine.rollsDrawn, drawn);
        loseBattle(*this);
    }
}

TEST_F(Battle, TwoWhoFallInQuickSuccessionBothLeaveTheBoardAndAreSkipped)
{
    // Energy 0 alone takes nobody out of the battle. It makes the first hit on each man fatal,
    // whatever its damage.
    musterBoth(2, 3, Knife, 0);
    start();
    put(theirs(), 1, {5, 5});
    put(theirs(), 2, {5, 3});
    const auto first = theirs().mitglied[1].sprite;
    const auto second = theirs().mitglied[2].sprite;

    script({0, 0, 0, 0});
    attack(Right);
    EXPECT_THAT(page(), HasSubstr("Jackal 1 is finished!"));
    attack(Right);
    // The second attack starts before the first man has left the board, so both falls overlap.
    // Each must run on its own clock: the first figure is gone by now and the second a second
    // later.
    wait(1.2);
    EXPECT_FALSE(first->parent());
    EXPECT_TRUE(second->parent());
    wait(1);
    EXPECT_FALSE(second->parent());
    EXPECT_EQ(actor().second, 3);

    giveUp();
    // The third Jackal surrenders but did not fall, so he is neither listed among the losses nor
    // counted as killed.
    EXPECT_THAT(page(), HasSubstr("Winner: Sharks\nLosses:\nSharks\nNo\nJackals\nJackal 1\nJackal 2\nOk"));
    EXPECT_EQ(killedEnemies(), 2);
}

TEST_F(Battle, AManWhoFallsWhileStillFlinchingDoesNotStandUpAgain)
{
    musterBoth(2, 2, Hands, 2);
    ours().mitglied[2].waffe = Rifle;
    start();
    put(theirs(), 1, {5, 5});
    put(ours(), 2, {6, 5});
    // Each hit takes 1, so the victim goes from 2 to 1 and flinches, then to 0 and falls. When the
    // flinch runs out, it must not put the standing picture back over the fallen one.
    script({0, 0, 0, 0});
    attack(Right);
    attack(Left);
    wait(0.6);
    EXPECT_TRUE(theirs().leader().ko);
    EXPECT_TRUE(showsPicture("kampf121.png"));
}

TEST_F(Battle, WhenAShotFellsTheNextToActThePanelShowsHisSuccessor)
{
    musterBoth(1, 2, Rifle, 1);
    start();
    put(theirs(), 1, {8, 4});
    script({0, 0});
    attack(Right);
    awaitStep();
    // Jackal 1 was due after our only man, but the shot took his last point. The turn must be
    // settled after the fall and not when the shot is fired.
    EXPECT_EQ(actor(), std::pair(&theirs(), 2));
}

TEST_F(Battle, TheComputerActsASecondIntoItsStepWithNothingToTap)
{
    musterBoth(1, 1, Rifle);
    theirs().automatic = true;
    start();
    EXPECT_TRUE(showsPicture("kampf73.png"));
    // The 7 is used up by our shot. At eight columns the rifle is in range, so the computer draws
    // 0 and 1, the same rolls that make it hold its fire in the rules test.
    script({7, 0, 1}); // a miss; the computer holds its fire and walks
    attack(Right);
    waitUntil([this] { return shows("Jackal 1"); });
    // The two waits bracket the computer's pause: after 0.9 seconds it has not moved, and after
    // 1.1 it is already on its new cell.
    wait(0.9);
    EXPECT_THAT(buttons(), IsEmpty());
    EXPECT_EQ(cellOf(theirs(), 1), (Cell{12, 4}));
    wait(0.2);
    EXPECT_EQ(cellOf(theirs(), 1), (Cell{11, 4}));
    EXPECT_TRUE(offers("Give up"));
}

TEST_F(Battle, NothingRunsOnAfterASurrender)
{
    // Waiting for the message puts the surrender between the hit and the moment the figure leaves
    // the board.
    const auto fellOne = [this] {
        script({0, 0});
        attack(Right);
        waitUntil([this] { return shows("is finished!"); });
    };
    const auto lunge = [this] {
        ours().leader().waffe = Club;
        put(theirs(), 1, {4, 4});
        attack(Right);
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"choosing a direction", [this] { tapPicture(foot); }},
        {"walking", [this] { walk(Up); }},
        {"a shot in flight", [this] { attack(Right); }},
        {"a man going down", fellOne},
        {"a lunge", lunge},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        musterBoth(3, 3, MachineGun, 1);
        // With the computer on the other side, a turn that was still passed on after the surrender
        // would soon show in the page, the rolls or the sounds.
        theirs().automatic = true;
        start();
        reach();
        giveUp();

        const auto state = [&] { return std::tuple(page(), machine.rollsDrawn, machine.sounds, killedEnemies()); };
        const auto atTheEnd = state();
        wait(5);
        EXPECT_EQ(state(), atTheEnd);
        tapOk();
        // The result must arrive exactly once. Emptying the list here keeps the next moment's
        // count separate.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(2));
    }
}

TEST_F(Battle, TheSideThatPressedTheButtonLosesEvenIfTheTurnHasPassed)
{
    musterBoth(1, 1, Hands);
    theirs().automatic = true;
    start();
    const Vec2 button = boxOnScreen(*buttons().front()).centre();
    tapPicture(foot);
    const Vec2 arrow = boxOnScreen(*buttons().back()).centre();
    director().touchBegan(arrow);
    director().touchEnded(arrow);
    // This tap follows the arrow without a wait, so the question is opened by our side just as its
    // step ends. The turn then passes to the Jackal behind the window, but the Yes still has to
    // count against us.
    tapAt(button);
    waitUntil([this] { return shows("Jackal 1"); });
    tapYes();
    EXPECT_EQ(fight_winner, 2);
}

TEST_F(Battle, AnEndBehindTheGiveUpWindowStands)
{
    musterBoth(2, 1, Rifle, 1);
    start();
    put(theirs(), 1, {9, 5});
    script({0, 0});
    attack(Right);
    tap("Give up");
    // The last opponent falls while the question is open. The window must vanish by itself, and
    // the result stays a victory.
    wait(3);
    EXPECT_FALSE(offers("Yes"));
    tapOk();
    EXPECT_THAT(results, ElementsAre(1));
}

TEST_F(Battle, WholeBattlesOfEverySizeAndWeaponComeToBothEnds)
{
    for (int count = 1; count <= maxMembers; ++count) {
        SCOPED_TRACE(count);
        // An even count lets our gang win and an odd one theirs, so both ends are reached. In
        // sizes divisible by 3 the second gang is played by hand too.
        const int winner = 1 + count % 2;
        musterBoth(count, count, Hands, 3);
        theirs().automatic = count % 3 != 0;
        bandentyp& stronger = winner == 1 ? ours() : theirs();
        for (int member = 1; member <= count; ++member) {
            // Adding 1 to the remainder keeps the weapon between 1 and weaponCount, and the shift
            // by member mixes weapons within a gang.
            ours().mitglied[member].waffe = 1 + (count + member) % weaponCount;
            theirs().mitglied[member].waffe = 1 + (count + member + 2) % weaponCount;
            stronger.mitglied[member].e = 99;
        }

        start();
        playToTheEnd();
        for (const spielertyp& member : (winner == 1 ? theirs() : ours()).members()) {
            // Energy has to stop at zero: a grenade that does 28 to a man with 3 must not leave
            // him at -25.
            EXPECT_TRUE(member.ko && member.e == 0);
            EXPECT_THAT(page(), HasSubstr(member.name));
        }
        tapOk();
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(winner));
        EXPECT_TRUE(hasLeft());
    }
}

class BattleOnScreen : public Battle, public testing::WithParamInterface<Screen> {
protected:
    BattleOnScreen()
    {
        // The screen must be set before startBare, so that the game starts on it. The loops over
        // screens further down keep the same order.
        machine.screen = GetParam();
        startBare();
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, BattleOnScreen,
                         testing::Values(screens::page, screens::fullHd, screens::wideWithCutOut),
                         testing::PrintToStringParamName());

TEST_P(BattleOnScreen, AShotPassesFriendsAndNeighboursAndStopsAtTheFirstOpponentInItsPath)
{
    // From here three cells lie on the board in each direction, just enough for the friend and the
    // two opponents behind him. Upwards these are rows 2, 1 and 0.
    constexpr Cell middle{8, 3};
    for (const int weapon : {ThrowingStars, Pistol, MachineGun, HandGrenades}) {
        for (const Direction aim : directions) {
            SCOPED_TRACE(fmt::format("weapon {}, direction {}", weapon, static_cast<int>(aim)));
            musterBoth(2, 9, weapon);
            start();

            // Opponents all round the shooter, but for a friend in the line of fire with two more behind him.
            const Cell ahead = neighbour(middle, aim);
            put(ours(), 1, middle);
            put(ours(), 2, ahead);
            put(theirs(), 9, neighbour(ahead, aim));
            put(theirs(), 8, neighbour(neighbour(ahead, aim), aim));
            // The block of nine cells holds the shooter and his friend, which leaves seven for
            // opponents 1 to 7. Our two must be placed first, since this loop skips their cells by
            // asking memberAt.
            for (int n = 0, member = 1; n < 9; ++n) {
                if (const Cell cell{7 + n % 3, 2 + n / 3}; memberAt(ours(), cell) == 0)
                    put(theirs(), member++, cell);
            }

            script({0, 0});
            attack(aim);
            awaitStep();
            // Only number 9, the first opponent behind the friend, loses a point. Number 8 shows
            // that the shot stops there, and the others that it does not spread sideways.
            for (int member = 1; member <= 9; ++member)
                EXPECT_EQ(theirs().mitglied[member].e, member == 9 ? 19 : 20) << member;
            loseBattle(*this);
        }
    }
}

TEST_P(BattleOnScreen, AlongTheEdgesEveryButtonCanBeTappedAndNoWalkLeavesTheBoard)
{
    const auto check = [this](bandentyp& team, Cell cell, const char* choice, int arrows) {
        SCOPED_TRACE(fmt::format("{} on {}, {}", team.name, cell.column, cell.row));
        // The leader walks, and the next to act is carried off meanwhile.
        const bool ourTurn = &team == &ours();
        musterBoth(ourTurn ? 2 : 1, 1, Hands);
        start();
        put(team, ourTurn ? 2 : 1, cell);
        walk(Up);
        awaitStep();

        // The give-up button counts too.
        EXPECT_EQ(std::ssize(buttons()), 1 + 2);
        tapPicture(choice);
        EXPECT_EQ(std::ssize(buttons()), 1 + arrows);
        for (const MenuItem* button : buttons()) {
            const Rect box = boxOnScreen(*button);
            EXPECT_LE(box.top(), machine.screen.size.height + 0.01f);
            // A label may lie inside the button it belongs to, but any other label has to stay
            // clear of it.
            for (const Label* label : findAll<Label>())
                EXPECT_TRUE(label->isWithin(*button) || !box.intersects(boxOnScreen(*label))) << label->text();
        }
        loseBattle(*this);
    };
    for (bandentyp* team : {&ours(), &theirs()}) {
        // In the bottom row, columns 5 and 15 come closest to the give-up button.
        for (const int column : {0, 5, 15}) {
            for (const int row : {0, 1, 6}) {
                check(*team, {column, row}, weaponButton, 4);
                // A walk loses one arrow for each edge the cell touches: column 0, row 0 leaves
                // two, column 15, row 1 three, and column 5, row 1 all four. A weapon may be aimed
                // off the board and keeps its four.
                check(*team, {column, row}, foot, 4 - (column != 5) - (row != 1));
            }
        }
    }
}

TEST_P(BattleOnScreen, LongNamesDoNotRunIntoEachOtherOnTheResultScreen)
{
    musterBoth(1, 1, Hands);
    ours().name = "The Wholly Respectable Gentlemen";
    konverttyp(&wagenbesitzer[2]);
    start();
    giveUp();
    // Too long for its column even in smaller letters, our name is cut short.
    const auto boxOf = [](const std::string& name) {
        const auto labels = findAll<Label>();
        // Only the first twelve letters are compared, here up to the R of Respectable, because the
        // shown name may end early.
        return boxOnScreen(**std::ranges::find_if(
            labels, [&](const Label* label) { return label->text().starts_with(name.substr(0, 12)); }));
    };
    EXPECT_LT(boxOf(ours().name).right(), boxOf(theirs().name).x);
}

TEST_F(Battle, TheBoardIsCentredWhereAUnitIsAPixelAndACutOutMovesItLeftByItsWidthInUnits)
{
    // On 2400 x 1080 a unit is 1.6875 pixels, and the board's left edge lies (2400 / 1.6875 - 800) / 2 - 80 =
    // 231.11 units right of the cut-out's 80 pixels, at pixel 80 + 231.11 x 1.6875 = 470.
    const struct {
        Screen screen;
        float left, column; ///< pixels
    } screens[] = {{screens::page, 168, 50}, {screens::fullHd, 285, 84.375}, {screens::wideWithCutOut, 470, 84.375}};

    for (const auto& [screen, left, column] : screens) {
        SCOPED_TRACE(fmt::format("{} pixels wide", screen.size.width));
        machine.screen = screen;
        startBare();
        musterBoth(10, 10, Hands);
        start();
        const auto expectOnItsCell = [&](const bandentyp& team, int member) {
            const float x = boxOnScreen(*team.mitglied[member].sprite).x;
            // On the page, column 4 must begin at 168 + 4 x 50 = 368 pixels. After the walk below,
            // the same formula checks that the figure stopped exactly on its new cell.
            EXPECT_NEAR(x, left + column * cellOf(team, member).column, 0.01) << team.mitglied[member].name;
        };
        for (const bandentyp* team : {&ours(), &theirs()}) {
            for (int member = 1; member <= 10; ++member)
                expectOnItsCell(*team, member);
        }

        walk(Right);
        awaitStep();
        expectOnItsCell(ours(), 1);
        loseBattle(*this);
    }
}

TEST_F(Battle, TheYardsKerbsFlankTheBoardOnScreensOfItsShape)
{
    // The yard is baked sharper than the page, but each of its units still falls where the board's do.
    const struct {
        Screen screen;
        float left, column; ///< pixels
    } screens[] = {{screens::page, 168, 50}, {screens::fullHd, 285, 84.375}};

    for (const auto& [screen, left, column] : screens) {
        SCOPED_TRACE(fmt::format("{} pixels wide", screen.size.width));
        machine.screen = screen;
        startBare();
        musterBoth(1, 1, Hands);
        start();
        const auto sprites = findAll<Sprite>();
        const auto yard = std::ranges::find(sprites, director().atlas().page("kampfbg.jpg"), &Sprite::picture);
        ASSERT_NE(yard, sprites.end());
        const sdl::Surface drawn = drawAlone({*yard});

        const float middle = screen.size.height / 2;
        const float right = left + 16 * column;
        const auto lightness = [&](float x) {
            const Color colour = colourAt(drawn, {x, middle});
            // The darkest channel decides, so only a pale grey or white counts as light and a
            // bright but strongly coloured spot does not.
            return std::min({colour.r, colour.g, colour.b});
        };
        // On the page the board spans 168 to 968, so the kerbs are probed at 158 and 978 and the
        // paving at 193 and 943.
        for (const float kerb : {left - column / 5, right + column / 5}) {
            EXPECT_GT(lightness(kerb), 180) << kerb;
        }
        for (const float paving : {left + column / 2, right - column / 2}) {
            EXPECT_LT(lightness(paving), 160) << paving;
        }
        loseBattle(*this);
    }
}

TEST_F(Battle, ItsFiguresHaveATexelForEachPixelInEveryWindowThatTheGameOpens)
{
    for (const float scale : pictureScales) {
        SCOPED_TRACE(fmt::format("{} times the page", scale));
        machine.screen = {{pageWidth * scale, pageHeight * scale}};
        startBare();
        musterBoth(3, 3, Pistol);
        start();
        std::vector<const Sprite*> figures;
        for (const Sprite* sprite : findAll<Sprite>()) {
            // Other sprites may share the same picture, so the size is needed to single out the
            // figures.
            if (sprite->picture() == director().atlas().page("kampf121.png") && sprite->size == Size{40, 54})
                figures.push_back(sprite);
        }
        // Three on each side. Without this count, an empty list would pass the comparison below.
        EXPECT_EQ(figures.size(), 6u);
        EXPECT_EQ(unlikeTexels(figures, scale), 0);
        loseBattle(*this);
    }
}

TEST_F(Battle, EveryEnemyTeamHasItsFigures)
{
    std::vector<gegnertyp> teams{flugplatzgegner, rathausgegner, waechter, bankwaechter, schuldner, jack};
    for (const auto table :
         std::initializer_list<std::span<gegnertyp>>{wagenbesitzer, hotelgegner, spielplatzgegner, villagegner})
        teams.insert(teams.end(), table.begin(), table.end());
    for (const auftragtyp& job : auftrag)
        teams.push_back(job.gegner);

    for (const gegnertyp& team : teams) {
        // figureFrame takes a gang, so each table entry is first loaded into the global enemy
        // gang, replacing the one before.
        konverttyp(&team);
        for (int member = 1; member <= team.anzahl; ++member)
            EXPECT_TRUE(director().atlas().has(figureFrame(theirs(), member, 2))) << team.name;
    }
}

TEST_F(Battle, AMemberWhoIsHemmedInCanOnlyUseHisWeapon)
{
    musterBoth(3, 1, Hands);
    start();
    // In the corner two sides are edges, and the friend and the opponent close the other two. The
    // blow upwards then aims off the board and must still be accepted.
    put(ours(), 2, {0, 0});
    put(ours(), 3, {1, 0});
    put(theirs(), 1, {0, 1});
    walk(Right);
    awaitStep();
    EXPECT_FALSE(showsPicture(foot));
    attack(Up);
}

} // namespace
} // namespace korvash
