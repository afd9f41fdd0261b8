// What a gang takes on in one building and settles in another must outlast the closing of the game.
#include "core/grid.h"
#include "core/road_rules.h"
#include "support/mazes.h"
#include "turn/city.h"
#include "turn/hub_test.h"

namespace korvash {
namespace {

constexpr int pub = 120;
constexpr int hotel = 130;
constexpr int bank = 141;
constexpr int playground = 200;
constexpr int townhall = 260;
constexpr int airport = 270;

class Errand : public HubTest {
protected:
    Errand()
    {
        gang().hotel = hotel;
        open(Drive);
    }

    /// Stands the gang beside the building and walks in.
    void walkInto(int code, std::initializer_list<int> rolls = {})
    {
        for (int row = 1; row <= mapRows; ++row) {
            for (int column = 1; column <= mapColumns; ++column) {
                const Cell cell{column, row};
                if (!canStandOn(cell, gang().fahrzeug == Vehicle::Feet))
                    continue;
                for (const Direction direction : directions) {
                    if (typeAt(neighbour(cell, direction)) != code)
                        continue;
                    gang().xpos = column;
                    gang().ypos = row;
                    script(rolls);
                    return tapPicture(arrowFrame(direction));
                }
            }
        }
        FAIL() << "no road leads to building " << code;
    }

    /// A launch starts from a new game, so whatever the gang has afterwards has come from the file.
    void closeAndReopenGame()
    {
        restart();
        choose(Drive);
    }

    void demandRansomAtBank(int sum)
    {
        tapBuilding(bank);
        typeNumber(sum);
        tapOk();
    }

    void expectRansomOnceAtBank(std::string_view hostage, int sum)
    {
        const int before = gang().geld;
        walkInto(bank, {0});
        EXPECT_THAT(page(), HasSubstr(hostage));
        tapOk();
        EXPECT_EQ(gang().geld, before + sum);
        EXPECT_EQ(gang().punkte, 2);

        walkInto(bank);
        EXPECT_TRUE(offers("Nothing.")) << "the bank is a bank again";
    }
};

TEST_F(Errand, APubsSuitcaseIsPaidForAtTheAirport)
{
    walkInto(pub);
    script({0, 4, 100, 0}); // A suitcase worth 4000 EUR, against a deposit of 400.
    tap("I need a job");
    wait(1.6);
    tapYes();
    tapOk();

    closeAndReopenGame();
    walkInto(airport);
    tap("Smuggle a suitcase");
    tapOk();
    winMaze(*this);
    tapOk();
    EXPECT_NE(find<City>(), nullptr);
    EXPECT_EQ(gang().geld, 1000 - 400 + 4000);
    EXPECT_EQ(gang().deal_schmuggel, 0);
}

TEST_F(Errand, AChildsRansomWaitsAtTheDropPlace)
{
    walkInto(playground);
    script({4});
    tap("Kidnap a child.");
    wait(2.1);
    tapOk();
    tap("Demand ransom");
    demandRansomAtBank(12000);

    closeAndReopenGame();
    expectRansomOnceAtBank("let the boy go", 12000);
}

TEST_F(Errand, AStateVisitorsRansomWaitsAtTheDropPlace)
{
    walkInto(townhall);
    script({0});
    tap("Kidnap a state visitor.");
    tapOk();
    winMaze(*this);
    tapOk();
    demandRansomAtBank(20000);

    closeAndReopenGame();
    expectRansomOnceAtBank("let the president go", 20000);
}

} // namespace
} // namespace korvash
