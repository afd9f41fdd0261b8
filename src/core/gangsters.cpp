/*
 * Builds the table of gangsters for hire with names in the current language. The table is shared
 * state that exists before the first call, but its rows are empty until then. Since `spr` chooses
 * each name while the table is being built, a change of language shows only after another call.
 * Everything in a row is a constant except `angeheuert`, which the running game sets and which
 * therefore has to outlive each rebuild. Saved games store that flag by row number, so moving a
 * row would hand the flag to a different gangster.
 */
#include "core/gangsters.h"

#include "core/equipment.h"
#include "core/text.h"

namespace korvash {

// The whole array is assigned anew, and each row lists eight values for nine fields, so
// `angeheuert` falls back to false everywhere. The last loop then puts the old flags back by row.
// If Killer-Jack in row 2 has been hired, `before[2].angeheuert` is true, the assignment clears
// `gangster[2].angeheuert`, and the loop sets it again. A new gangster needs a higher
// `gangsterCount` as well, and is best added at the end so that the existing rows keep their
// numbers.
void update_gangster()
{
    // This has to be a copy, taken before the assignment: a reference would show the new rows,
    // with every flag already cleared. On the first call the copy holds only default rows, so
    // nobody counts as hired.
    const auto before = gangster;

    // sex, name, energy, strength, intelligence, brutality, weapon, price
    gangster = {{
        {},
        {Sex::Man, spr("Käpt'n Rudi", "Captain Rudi"), 6, 15, 5, 50, Weapon::Club, 2500},
        {Sex::Man, "Killer-Jack", 10, 10, 20, 60, Weapon::Knife, 3000},
        {Sex::Man, "Killer-Frank", 4, 30, 10, 30, Weapon::RiotStick, 2800},
        {Sex::Man, spr("Zocker-Zeno", "Zeno Snake-Eyes"), 20, 45, 70, 50, Weapon::Hands, 4000},
        {Sex::Man, spr("Maik, das 'Hirn'", "Maik, the brain"), 3, 23, 90, 5, Weapon::ThrowingStars, 2799},
        {Sex::Man, "Casa Tonna", 10, 50, 10, 90, Weapon::Club, 2500},
        {Sex::Woman, spr("Tante Trommelfeuer", "Auntie Drumfire"), 30, 70, 60, 90, Weapon::MachineGun, 5500},
        {Sex::Man, "Jim", 30, 90, 5, 5, Weapon::Hands, 2000},
        {Sex::Man, spr("der Stecher", "the stabber"), 20, 15, 70, 40, Weapon::Knife, 3600},
        {Sex::Man, spr("Milchzahn-Mo", "Milk-tooth Mo"), 10, 10, 40, 80, Weapon::Pistol, 3000},
        {Sex::Man, spr("Staubiger Stan", "Dusty Stan"), 30, 30, 90, 35, Weapon::Pistol, 4000},
        {Sex::Man, "Gonzales", 10, 40, 5, 80, Weapon::Club, 2600},
        {Sex::Man, spr("Jack, der Trickser", "Jack the tricker"), 5, 10, 90, 50, Weapon::Hands, 4000},
        {Sex::Man, "Mister X", 20, 30, 60, 50, Weapon::Pistol, 3500},
        {Sex::Man, spr("der Prediger", "the preacher"), 30, 80, 90, 5, Weapon::Hands, 2000},
        {Sex::Man, spr("der Henker", "the hangman"), 18, 50, 30, 90, Weapon::Hands, 3500},
        {Sex::Man, "Ninja Joe", 10, 60, 30, 50, Weapon::ThrowingStars, 3000},
        {Sex::Man, spr("der Mexikaner", "the Mexican"), 30, 90, 5, 80, Weapon::Club, 2400},
        {Sex::Man, spr("der Blinde", "the blind"), 5, 10, 90, 80, Weapon::RiotStick, 3000},
        {Sex::Man, "Karlo", 25, 50, 20, 30, Weapon::Hands, 2500},
        {Sex::Woman, "Josephine", 10, 20, 20, 60, Weapon::Knife, 2800},
        {Sex::Man, spr("Pistolen Henry", "pistol Henry"), 10, 30, 30, 30, Weapon::Pistol, 3300},
        {Sex::Man, "Salvatore", 10, 10, 60, 80, Weapon::Rifle, 3000},
        {Sex::Man, spr("Glaskinn-Gustav", "Glass-jaw Gus"), 5, 50, 5, 50, Weapon::Hands, 2900},
        {Sex::Man, spr("Fridolin Fehlton", "Off-key Ollie"), 5, 15, 10, 10, Weapon::Hands, 3000},
        {Sex::Man, "Black Jack", 21, 21, 21, 21, Weapon::Hands, 2500},
        {Sex::Man, "James", 10, 10, 80, 40, Weapon::Pistol, 4000},
        {Sex::Man, "Freddy", 30, 50, 80, 20, Weapon::Hands, 3500},
        {Sex::Man, spr("Opa-Sam", "Grandpa Sam"), 5, 5, 10, 80, Weapon::RiotStick, 2000},
        {Sex::Man, "Charly", 20, 10, 40, 60, Weapon::Rifle, 4000},
        {Sex::Man, "Hugo", 5, 10, 5, 30, Weapon::Hands, 2500},
        {Sex::Man, spr("Kommissar Klebfinger", "Inspector Stickyfingers"), 10, 30, 60, 40, Weapon::Pistol, 4500},
        {Sex::Man, "Jeff Smart", 5, 10, 30, 30, Weapon::Hands, 2500},
        {Sex::Man, "Roberto", 10, 50, 60, 60, Weapon::Knife, 4000},
        {Sex::Man, "Don Carlos", 30, 90, 60, 90, Weapon::MachineGun, 8000},
        {Sex::Man, spr("Eddie Langfinger", "Paul pickpocket"), 10, 30, 60, 5, Weapon::Hands, 2800},
        {Sex::Man, "Ede", 10, 15, 50, 30, Weapon::Hands, 3000},
        {Sex::Man, spr("Nicko Niete", "Freddy flop"), 2, 2, 2, 2, Weapon::MachineGun, 2500},
        {Sex::Man, "Vladimir", 10, 10, 70, 45, Weapon::Club, 3800},
        {Sex::Man, spr("Narben-Nils", "Scar-Steve"), 15, 50, 30, 40, Weapon::Knife, 2500},
        {Sex::Woman, "Domina", 20, 80, 20, 80, Weapon::RiotStick, 3000},
        {Sex::Man, spr("Tinten-Theo", "Inky Ike"), 5, 15, 90, 80, Weapon::Hands, 4500},
        {Sex::Man, "Pete Hardball", 15, 50, 40, 30, Weapon::RiotStick, 2700},
        {Sex::Man, "Bobby Bingo", 10, 20, 30, 10, Weapon::Knife, 2300},
        {Sex::Man, "Franky Boy", 20, 30, 10, 40, Weapon::Hands, 3999},
        {Sex::Man, "Arnie Average", 33, 33, 33, 33, Weapon::Pistol, 3333},
        {Sex::Man, "Peter O`Neil", 30, 80, 20, 60, Weapon::Club, 3500},
        {Sex::Man, spr("Sergeant Sodbrennen", "Sergeant Heartburn"), 20, 50, 60, 50, Weapon::Pistol, 4000},
        {Sex::Man, "Joe Dancer", 20, 72, 54, 20, Weapon::Hands, 3000},
        {Sex::Man, spr("Rudi Rückstoß", "Ricky Recoil"), 30, 35, 61, 40, Weapon::MachineGun, 4500},
        {Sex::Man, "Zacharias", 20, 80, 10, 10, Weapon::Knife, 2100},
        {Sex::Man, "Willi Whisky", 10, 30, 20, 20, Weapon::Hands, 2400},
    }};

    // Row 0 is the empty filler that lets rows count from 1, so the loop skips it. The upper bound
    // is inclusive because the array has `gangsterCount + 1` elements, with indices 0 to 52.
    for (int row = 1; row <= gangsterCount; ++row)
        gangster[row].angeheuert = before[row].angeheuert;
}

} // namespace korvash
