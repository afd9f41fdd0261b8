/*
 * Tests the container theft, the pickpocketing and the way to the pub at the port, building 220.
 * The theft is played as a maze, and the tests dictate its outcome, boxes and value.
 */
#include "buildings/port_scene.h"
#include "buildings/pub_scene.h"
#include "support/crime_scene_test.h"
#include "support/mazes.h"

namespace korvash {
namespace {

class Harbour : public CrimeSceneTest {
protected:
    void enterDocks()
    {
        enter<PortScene>(220);
        tap("Steal containers");
        tapOk();
    }
};

TEST_F(Harbour, ContainersArePaidAtOnceAndABigHaulEarnsAPoint)
{
    enterDocks();
    winMaze(*this, {.boxes = 1, .value = 2800});
    // The line break pins the singular, as "containers" would not match.
    expectEnd("steal 1 container\n", 2800);
    EXPECT_TRUE(earned(Achievement::StealContainers));

    enterDocks();
    // 2802 earns the point that 2800 did not.
    winMaze(*this, {.boxes = 3, .value = 2802});
    expectEnd("steal 3 containers\n", 2802, 1);
    EXPECT_EQ(verbrechen, 0);
}

TEST_F(Harbour, EmptyHandsEarnNothingAndStayingTooLongBringsThePolice)
{
    enterDocks();
    winMaze(*this);
    expectEnd("You haven't nicked any container");

    enterDocks();
    loseMaze(*this);
    expectArrest("You couldn't leave the port fast enough.");
    EXPECT_FALSE(earned(Achievement::StealContainers));
}

TEST_F(Harbour, PocketsArePickedOnTheBeach)
{
    for (const int luck : {25, 26}) {
        enter<PortScene>(220);
        tap("on the beach");
        EXPECT_EQ(isCaughtPickingPockets(luck), luck < 26);
    }
}

TEST_F(Harbour, ThePubTakesTheHarboursPlace)
{
    enter<PortScene>(220);
    tap("dockland pub");
    EXPECT_NE(find<PubScene>(), nullptr);
    tap("Nothing.");
    // Leaving the pub ends the visit and does not lead back to the port.
    EXPECT_TRUE(hasLeft());
}

} // namespace
} // namespace korvash
