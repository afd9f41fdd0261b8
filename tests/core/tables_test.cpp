/*
 * Checks the text and opponent tables that update_all_data fills for the current language.
 * switchTo sets the language and refills them, after which the tests look for empty rows, for
 * victims without a house and for bosses in the wrong place. Others make sure that a switch
 * rewords the tables without undoing what has happened in the game. The last two cover singular
 * and plural forms and the Text type.
 */
#include "core/city_map.h"
#include "core/enemies.h"
#include "core/gangsters.h"
#include "core/tables.h"
#include "core/text.h"
#include "support/game_test.h"

namespace korvash {
namespace {

using testing::ElementsAre;

class Tables : public GameTest {
protected:
    // The language has to be set before the tables are filled, since it decides the words they
    // get.
    static void switchTo(int language)
    {
        gGamestate->language = language;
        update_all_data();
    }

    /// Each member as "name energy weapon picture".
    static std::vector<std::string> lineUp(const gegnertyp& team)
    {
        std::vector<std::string> lines;
        for (const spielertyp& m : std::span(team.mitglied).subspan(1, team.anzahl))
            lines.push_back(fmt::format("{} {} {} {}/{}", m.name, m.e, m.waffe, m.bild, m.bildsatz));
        return lines;
    }
};

TEST_F(Tables, ALanguageSwitchChangesTheWordsButNotTheGame)
{
    gangster[16].angeheuert = true;
    // Copies the hotel's men into gegnerbande while the words are still English. The copy must
    // still be called "Porter" after the switch, since a refill changes the tables and not the
    // opponent already there.
    konverttyp(&hotelgegner[1]);

    switchTo(Language::German);

    EXPECT_EQ(gangster[16].name, "der Henker");
    EXPECT_EQ(hausnamen[27], "Flughafen");
    EXPECT_THAT(helpText[13], ElementsAre("", "Zimmer mieten", "Hotel überfallen", "", ""));
    EXPECT_TRUE(gangster[16].angeheuert);
    EXPECT_FALSE(gangster[17].angeheuert);
    EXPECT_EQ(gegnerbande.name, "Porter");
}

// Looks at the last row of each table, because a list with too few rows leaves the end empty. The
// loop over helpText covers the kinds 10 to 27 one by one.
TEST_F(Tables, NoRowIsMissing)
{
    for (const int language : {Language::German, Language::English}) {
        switchTo(language);
        for (const std::string& last :
             {raenge.back(), fahrzeuge.back().name, waffen.back().name, reichweiten.back(), treffgenauigkeiten.back(),
              wirkungen.back(), beute.back().name, urlaubsziel.back(), monate.back(), erpressung.back().opfer,
              gangster.back().name, beschreibung.back()[2], auftrag.back().text[0]})
            EXPECT_NE(last, "");
        for (int kind = 10; kind <= 27; ++kind)
            EXPECT_NE(helpText[kind][1], "") << kind;
    }
}

TEST_F(Tables, EveryBlackmailVictimLivesOnTheMap)
{
    for (const erpressungtyp& victim : std::span(erpressung).subspan(1)) {
        // The upper bound is included: haus_bis is itself a house of the victim.
        for (int code = victim.haus_von; code <= victim.haus_bis; ++code)
            EXPECT_TRUE(isBuildingCode(code)) << code;
    }
}

TEST_F(Tables, BossesAndBodyguardsStandInTheirPlaces)
{
    EXPECT_THAT(lineUp(jack), ElementsAre("Gangster1 20 6 2/2", "Narben-Jack 30 6 2/2", "Gangster3 20 6 2/2",
                                          "Gangster4 20 6 2/2", "Gangster5 20 6 2/2", "Gangster6 20 6 2/2"));
    EXPECT_THAT(lineUp(wagenbesitzer[4]),
                ElementsAre("Gangster 1 25 6 2/2", "Trapper-Toni 30 5 3/3", "Gangster 2 25 6 2/2"));
    // A lone owner is member 1, yet bossMember has to yield his name as well, so code that asks
    // for the boss by that index also works for a team of one.
    EXPECT_EQ(wagenbesitzer[7].anzahl, 1);
    EXPECT_EQ(wagenbesitzer[7].mitglied[bossMember].name, wagenbesitzer[7].mitglied[1].name);

    const auto mafia = lineUp(auftrag[7].gegner);
    EXPECT_THAT(std::vector(mafia.begin(), mafia.begin() + 4),
                ElementsAre("Killer1 30 7 1/2", "Salvatore 20 6 2/2", "Killer3 30 7 1/2", "Killer4 30 6 2/2"));
    const auto summit = lineUp(auftrag[9].gegner);
    EXPECT_THAT(std::vector(summit.begin() + 8, summit.end()),
                ElementsAre("Bodyguard5 25 6 14/3", "Politician5 10 1 13/3"));
}

// Zero takes the plural just as two does. German also shows why there are two functions: their
// plurals differ, "Monate" against "Monaten". Each word brings its own leading space.
TEST_F(Tables, OnlyExactlyOneIsSingular)
{
    EXPECT_EQ(monat_sop(1) + monat_sop(0) + monat_spr(2), " month months months");
    switchTo(Language::German);
    EXPECT_EQ(monat_spr(1) + monat_sop(0) + monat_spr(2), " Monat Monate Monaten");
}

TEST_F(Tables, ATextKeepsItsLanguageAndTakesANameAsItIs)
{
    // Built while the game is in English, so it stays English after the switch. The inserted name
    // looks like a format string itself and must come out unchanged, not be formatted a second
    // time.
    const Text greeting{"Hallo, {}!", "Hello, {}!", std::string("{0} %s {")};
    switchTo(Language::German);
    EXPECT_EQ(greeting.str(), "Hello, {0} %s {!");
    // Built after the switch, hence German.
    EXPECT_EQ((Text{"{} Mann", "{} men", 3}.str()), "3 Mann");
}

} // namespace
} // namespace korvash
