/*
 * Follows a kidnapping from the refusals through the fight to the ransom letter or keeping the
 * child. Scripted luck decides who protects the child, and the tests then check what the gang has
 * stored. Ransom for a child and for a state visitor goes into separate fields, so the tests also
 * check that one leaves the other alone.
 */
#include "blank_page.h"
#include "core/enemies.h"
#include "encounters/ransom.h"
#include "support/battles.h"
#include "ui/input.h"

namespace korvash {
namespace {

constexpr int playground = 200;
constexpr int villa = 250;

class Kidnap : public BlankPageTest {
protected:
    // Without a hotel room each attempt would be refused before it began.
    Kidnap() { gang().hotel = 130; }

    void tryAt(int place, int luck)
    {
        // An attempt sets this flag and a second one in the month is refused, so it is cleared to
        // allow several tries in one test.
        entfuehrung = false;
        script({luck});
        visit(place).entfuehren(place == playground);
        wait(2.1);
    }

    /// The letter is written on one plain white sheet of 700 by 400 units at (60, 75), laid straight on the page.
    static void expectPlainPaper()
    {
        const Size screen = screens::page.size; // where a unit is a pixel
        // Heights count from the bottom, so a sheet 75 units below the top has its lower edge at
        // the screen height less 75 and 400.
        const Rect sheet{{60, screen.height - 75 - 400}, {700, 400}};
        int sheets = 0;
        for (const Sprite* sprite : findAll<Sprite>()) {
            const Rect box = boxOnScreen(*sprite);
            // Sprites that span the page to within 4 units on both sides are background and not
            // part of the letter.
            const bool wholePage = box.x <= 4 && box.right() >= screen.width - 4;
            if (!box.intersects(sheet) || wholePage)
                continue;
            ++sheets;
            EXPECT_TRUE(box == sheet) << box.x << ", " << box.y << ": " << box.width << " x " << box.height;
            EXPECT_TRUE(sprite->plain && sprite->color == colors::white && sprite->opacity == 255);
        }
        EXPECT_EQ(sheets, 1);
    }
};

TEST_F(Kidnap, EachRefusalOutranksTheOneBefore)
{
    const auto expectRefusal = [this](const char* reason) {
        visit(playground).entfuehren(true);
        EXPECT_THAT(page(), HasSubstr(reason));
        tapOk();
        EXPECT_TRUE(hasLeft());
    };

    // The conditions pile up and are not taken back, so each new reason has to win over those
    // still in force.
    gang().kind = 1;
    expectRefusal("One child is enough!");
    gang().deport_pol = 121;
    expectRefusal("get rid of the president");
    gang().hotel = 0;
    expectRefusal("don't have a hotel room");
    // Three refusals have not used up the month's attempt.
    EXPECT_FALSE(entfuehrung);
    entfuehrung = true;
    expectRefusal("One kidnapping per month");
}

TEST_F(Kidnap, PlaceAndSumAreStoredTogether)
{
    tryAt(playground, 3);
    tapOk();
    tap("Demand ransom");
    tapBuilding(141);
    // Choosing the place alone stores no hostage. That happens only with the sum, so a letter
    // broken off halfway leaves no demand behind.
    EXPECT_FALSE(holdsHostage());
    EXPECT_EQ(find<Input>()->minimum, 1);
    EXPECT_EQ(find<Input>()->maximum, 15000);

    typeNumber(15000);
    EXPECT_THAT(page(), HasSubstr("Bank No. 2."));
    expectPlainPaper();
    EXPECT_EQ(gang().deport, 141);
    EXPECT_EQ(gang().lgeld, 15000);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_EQ(verbrechen, 0);
    EXPECT_TRUE(holdsHostage());
    EXPECT_TRUE(earned(Achievement::KidnapAtPlayground));
    tapOk();
    EXPECT_TRUE(hasLeft());
}

TEST_F(Kidnap, AStateVisitorHasHisOwnLetterAndRecord)
{
    demandRansom(visit(260), Hostage::StateVisitor, 20000);
    tapBuilding(270);
    typeNumber(20000);
    EXPECT_THAT(page(), HasSubstr("Dear mayor!"));
    expectPlainPaper();
    EXPECT_EQ(gang().deport_pol, 270);
    EXPECT_EQ(gang().lgeld_pol, 20000);
    // The child's field stays empty, as the visitor's place and sum have their own.
    EXPECT_EQ(gang().deport, 0);
    EXPECT_TRUE(earned(Achievement::KidnapStateVisitor));
}

TEST_F(Kidnap, AChildWonInAFightCanBeKeptForSale)
{
    // Luck 0 at the villa brings the gardener, so the child has to be won in a battle first.
    tryAt(villa, 0);
    tapOk();
    winBattle(*this);
    tapOk();
    tap("Keep it for resale");
    EXPECT_FALSE(offers("Demand ransom"));
    EXPECT_EQ(gang().kind, 1);
    EXPECT_EQ(gang().punkte, 1);
    EXPECT_TRUE(earned(Achievement::KidnapAtVilla));
}

TEST_F(Kidnap, LosingToAnyProtectorUsesUpTheAttemptAndBringsThePolice)
{
    const struct {
        int place, luck;
        // Luck 0 to 2 picks the protector at either place. At the playground a 3 meets nobody, as
        // the ransom test above uses.
        const gegnertyp& team;
    } cases[] = {{playground, 0, spielplatzgegner[AtPlayground::Children]},
                 {playground, 1, spielplatzgegner[AtPlayground::Father]},
                 {playground, 2, spielplatzgegner[AtPlayground::Grandmas]},
                 {villa, 0, villagegner[AtVilla::Gardener]},
                 {villa, 1, villagegner[AtVilla::Security]},
                 {villa, 2, villagegner[AtVilla::Family]}};
    for (const auto& [place, luck, team] : cases) {
        tryAt(place, luck);
        EXPECT_EQ(gegnerbande.name, team.name);
        tapOk();
        loseBattle(*this);
        EXPECT_TRUE(offers("Escape attempt"));
        // A lost fight still counts as the month's kidnapping, though no hostage was taken.
        EXPECT_TRUE(entfuehrung);
        EXPECT_FALSE(holdsHostage());
    }
}

} // namespace
} // namespace korvash
