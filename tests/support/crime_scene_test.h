// The fixture for buildings, where a visit ends with a deal, with loot, with empty hands or with the police.
#pragma once

#include "support/game_test.h"

#include <fmt/core.h>

namespace korvash {

class CrimeSceneTest : public GameTest {
protected:
    static constexpr int score = 5;
    int purse = 10'000; ///< what every visit starts with

    CrimeSceneTest()
    {
        gang().status = 4;
        resetGains();
    }

    void carry(int money)
    {
        purse = money;
        resetGains();
    }

    /// The visit is over, and the gang has neither paid nor gained.
    void expectGone()
    {
        EXPECT_TRUE(hasLeft());
        expectGains(0, 0);
    }

    /// The last page says this, its button leads back to the city, and the visit has changed the gang by this much.
    void expectEnd(std::string_view text, int money = 0, int points = 0)
    {
        SCOPED_TRACE(text);
        EXPECT_THAT(page(), HasSubstr(text));
        expectGains(money, points);
        tapOk();
        EXPECT_TRUE(hasLeft());
    }

    /// The gang is told that it is this much short, and pays nothing.
    void expectShortfall(int missing) { expectEnd(fmt::format("You need {} EUR", missing)); }

    /// The police come for this reason, and there is no loot. They take a bribe, which leads back to the city.
    void expectArrest(std::string_view reason)
    {
        SCOPED_TRACE(reason);
        EXPECT_THAT(page(), HasSubstr(reason));
        expectGains(0, 0);
        script({0, 0});
        tap("Bribe policemen");
        tapYes();
        tapOk();
        EXPECT_TRUE(hasLeft());
        resetGains();
    }

    /// Starts the battle on offer and scripts the rolls of the page that follows it.
    void startBattle(std::initializer_list<int> rollsAfterwards = {})
    {
        tapOk();
        script(rollsAfterwards);
    }

    /// Taps the menu's row that blackmails this building's owner, and has him offer his deal.
    void blackmailForDeal(std::string_view row, std::initializer_list<int> rollsOfDeal = {})
    {
        gang().erp_ort = haus;
        script({0, 2, 0});
        machine.rolls.insert(machine.rolls.end(), rollsOfDeal);
        tap(row);
        waitUntil([this] { return offers("Ok"); });
    }

    /// On the page that asks for a thief: whether a clever leader who rolls this is caught. Ends the visit.
    bool isCaughtPickingPockets(int luck)
    {
        gang().leader().i = maxAttribute;
        script({luck});
        tapTag(1);
        waitUntil([this] { return offers("Ok"); });
        const bool caught = shows("is caught");
        resetGains();
        tapOk();
        if (caught)
            expectArrest("The police approach");
        EXPECT_TRUE(hasLeft());
        return caught;
    }

private:
    void expectGains(int money, int points)
    {
        EXPECT_EQ(gang().geld - purse, money);
        EXPECT_EQ(gang().punkte - score, points);
        resetGains();
    }

    void resetGains()
    {
        gang().geld = purse;
        gang().punkte = score;
    }
};

} // namespace korvash
