/*
 * Tests picking handbags and kidnapping a child at the playground, building 201.
 */
#include "buildings/playground_scene.h"
#include "support/crime_scene_test.h"

namespace korvash {
namespace {

using Playground = CrimeSceneTest;

TEST_F(Playground, HandbagsAreEmptied)
{
    // The two rolls sit on either side of the limit: 24 is caught, 25 gets away.
    for (const int luck : {24, 25}) {
        enter<PlaygroundScene>(201);
        tap("handbags");
        EXPECT_EQ(isCaughtPickingPockets(luck), luck < 25);
    }
}

TEST_F(Playground, AChildIsKidnapped)
{
    gang().hotel = 130;
    enter<PlaygroundScene>(201);
    script({3});
    tap("Kidnap a child");
    wait(2.1);
    tapOk();
    tap("Keep it for resale");
    expectEnd("keep the child", 0, 1);
    EXPECT_TRUE(earned(Achievement::KidnapAtPlayground));
}

} // namespace
} // namespace korvash
