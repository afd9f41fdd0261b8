/*
 * Fills the game's tables with finished strings in the language that is set at the time of the
 * call. Each function assigns its whole table anew, so it can be called again at will, and spr
 * picks the variant while the rows are being built. Names that are alike in both languages stand
 * without spr. An empty row 0 lets the rows count from 1, except in the ranks.
 */
#include "core/tables.h"

#include "core/enemies.h"
#include "core/gangsters.h"
#include "core/text.h"

namespace korvash {
namespace {

// The weapon table refers to these words by row, so their order is fixed by the numbers in
// update_waffen.
void updateWeaponWords()
{
    reichweiten = {{
        {},
        spr("Armlänge", "arm length"),
        spr("mittelmäßig", "average"),
        spr("gut", "good"),
        spr("weit", "wide"),
        spr("reicht immer", "always enough"),
    }};
    // The row is also the number a roll of 0 to 7 is held against: "moderate", row 3, hits on 0 to
    // 3, half of all rolls.
    treffgenauigkeiten = {{
        {},
        spr("schlecht", "bad"),
        spr("mies", "lousy"),
        spr("mäßig", "moderate"),
        spr("gut", "good"),
        spr("sehr genau", "very exact"),
        spr("bombensicher", "bombproof"),
    }};
    // The row also sets the damage: "tearing", row 7, takes 1 to 28 energy.
    wirkungen = {{
        {},
        spr("harmlos", "harmless"),
        spr("schlagkräftig", "powerful"),
        spr("stichhaltig", "stabbing"),
        spr("gut", "good"),
        spr("tödlich", "deadly"),
        spr("durchlöchernd", "riddling"),
        spr("zerfetzend", "tearing"),
    }};
}

} // namespace

// Must run again after a change of language, since the tables keep only the variant chosen when
// they were filled.
void update_all_data()
{
    update_raenge();
    update_fahrzeuge();
    updateWeaponWords();
    update_waffen();
    update_beute();
    update_urlaubsziel();
    update_monate();
    update_hausnamen();
    update_gangster();
    update_beschreibung();
    update_gegner();
    update_auftrag();
    update_erpressung();
    update_helpText();
}

// The one table here without an empty first row: "Beginner" is rank 0 and "Boss of the underworld"
// rank 10.
void update_raenge()
{
    raenge = {{
        spr("Anfänger", "Beginner"),
        spr("Kleiner Fisch", "Little fish"),
        spr("Langfinger", "Pickpocket"),
        spr("Gauner", "Swindler"),
        spr("Ganove", "Crook"),
        spr("Bandenchef", "Gang-leader"),
        spr("Schwerverbrecher", "Felon"),
        spr("Gangsterboss", "Big fish"),
        "Terrorist",
        spr("Staatsfeind Nr. 1", "Public Enemy no. 1"),
        spr("Chef der Unterwelt", "Boss of the underworld"),
    }};
}

// A vehicle's number is its place in the list, so a row put in between would renumber all that
// follow. More rows than vehicleCount do not compile; too few leave empty ones at the end. Row 1,
// the feet, costs nothing.
void update_fahrzeuge()
{
    // name, steps, price
    fahrzeuge = {{
        {},
        {spr("Füße", "Feet"), 25, 0},
        {"Little Bear", 27, 1800},
        {"Tiny", 28, 2000},
        {"Frenchman 205 GTI", 30, 2200},
        {"Windy GT", 32, 2600},
        {"Bavarian 320i", 34, 2900},
        {"Senior 190 D", 36, 3400},
        {"Bavarian 740i", 37, 4000},
        {"English Ghost", 39, 5000},
        {"Diplomat Continental R", 40, 5700},
        {"Turbo 924", 39, 5600},
        {"Turbo 968", 41, 5800},
        {"Flower Power Turbo", 41, 6000},
        {"Italian 516 TR", 42, 6500},
        {"Italian Diablo", 44, 7000},
        {"Flatty EB 110", 44, 7300},
        {"Gentleman J 220", 45, 8000},
        {"Special Formula 1", 46, 8200},
    }};
}

// The first three numbers are rows of the word tables and must stay within 1 to 5, 1 to 6 and 1 to
// 7. The knife's 1, 3, 3 reads "arm length", "moderate", "stabbing".
void update_waffen()
{
    // name, reach, precision, effect, price, intelligence and brutality needed
    waffen = {{
        {},
        {spr("Hände", "Hands"), 1, 4, 1, 0, 0, 0},
        {spr("Messer", "Knife"), 1, 3, 3, 600, 5, 8},
        {spr("Wurfsterne", "Throwing stars"), 3, 2, 4, 2000, 5, 10},
        {spr("Pistole", "Pistol"), 2, 3, 5, 4000, 10, 15},
        {spr("Gewehr", "Rifle"), 4, 4, 5, 5500, 30, 25},
        {spr("Maschinengewehr", "Machine-gun"), 5, 5, 6, 7500, 60, 35},
        {spr("Handgranaten", "Hand grenades"), 5, 6, 7, 10000, 60, 40},
        {spr("Schlagstock", "Riot stick"), 1, 3, 2, 300, 3, 3},
        {spr("Knüppel", "Club"), 1, 2, 2, 200, 3, 4},
    }};
}

// The German names are in the accusative, to follow a verb. The wallet is there twice on purpose
// of value: 500 in row 3, 900 in row 10.
void update_beute()
{
    beute = {{
        {},
        {spr("eine falsche Perlenkette", "a wrong pearl necklace"), 0},
        {spr("einen Fotoapparat", "a camera"), 100},
        {spr("eine Brieftasche", "a wallet"), 500},
        {spr("eine goldene Uhr", "a golden watch"), 600},
        {spr("ein gebrauchtes Taschentuch", "a second-hand handkerchief"), 20},
        {spr("eine Perlenkette", "a pearl necklace"), 300},
        {spr("einen Diamantring", "a diamond-ring"), 800},
        {spr("einen Notebook-Computer", "a notebook computer"), 2000},
        {spr("einen Ring", "a ring"), 250},
        {spr("eine Brieftasche", "a wallet"), 900},
        {spr("eine Packung Zigaretten", "a pack of cigarettes"), 5},
    }};
}

void update_urlaubsziel()
{
    urlaubsziel = {{
        {},
        "Wanne-Eickel",
        "Westerland/Sylt",
        "Palma de Mallorca",
        spr("Kamerun", "Cameroon"),
        spr("Trondheim/Norwegen", "Trondheim/Norway"),
        spr("Moskau", "Moscow"),
        "New York",
        "Hong Kong",
        "Rio de Janeiro",
        "Sydney",
    }};
}

// The row is the number of the month, from 1 for January to 12 for December.
void update_monate()
{
    monate = {{
        {},
        spr("Januar", "January"),
        spr("Februar", "February"),
        spr("März", "March"),
        "April",
        spr("Mai", "May"),
        spr("Juni", "June"),
        spr("Juli", "July"),
        "August",
        "September",
        spr("Oktober", "October"),
        "November",
        spr("Dezember", "December"),
    }};
}

} // namespace korvash
