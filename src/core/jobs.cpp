// The jobs of enemies.h, and whom the contracts among them are on.
#include "core/enemies.h"
#include "core/team_building.h"
#include "core/text.h"

namespace korvash {
namespace {

// A bodyguard stands before each of them.
gegnertyp guarded(std::string name, const std::vector<Fighter>& wards, int guardEnergy)
{
    // One guard serves as the pattern for all: `numbered` supplies a guard for each ward, and only
    // the number differs. `guardEnergy` is the one strength that the callers choose, 20 for the
    // musicians and 25 for the politicians.
    const Fighter guard{spr("Leibwächter", "Bodyguard"), guardEnergy, Weapon::MachineGun, {14, 3}};
    std::vector<Fighter> fighters;
    for (int n = 1; const Fighter& ward : wards) {
        fighters.push_back(guard.numbered(n++));
        fighters.push_back(ward);
    }
    // The list alternates, starting with a guard: guard 1, ward 1, guard 2, ward 2 and so on. Five
    // wards therefore make ten fighters, and an empty list of wards would make none, not even a
    // guard.
    return team(std::move(name), fighters);
}

// The contract's text promises five musicians and five bodyguards. The guards follow from the
// number of musicians, so adding or removing one here changes both numbers and calls for a new
// text.
gegnertyp popGroup()
{
    // All musicians share the same values and differ only in their role, so the list below needs
    // nothing but names.
    const auto musician = [](const char* role) { return Fighter{role, 5, Weapon::Hands, {1, 3}}; };
    const std::vector musicians{
        musician(spr("Sänger", "Singer")),
        musician(spr("Background-Sänger", "Background singer")),
        musician(spr("Keyboarder", "Keyboard player")),
        musician(spr("Programmierer", "Programmer")),
        musician(spr("Playback-Techniker", "Double-tracking engineer")),
    };
    return guarded(spr("Pop-Gruppe", "Pop group"), musicians, 20);
}

// Like the pop group, but the wards are five copies of one politician instead of individuals. With
// a guard before each, ten fighters result. The singular names the fighter and the plural the
// whole group.
gegnertyp summit()
{
    const Fighter politician{spr("Politiker", "Politician"), 10, Weapon::Hands, {13, 3}};
    return guarded(spr("Politiker", "Politicians"), politician.times(5), 25);
}

// For contracts on a single person without guards. The group is called the victim, while the
// fighter keeps the name given by the contract, such as the chief constable or the traitor.
gegnertyp victim(const Fighter& target)
{
    return team(spr("Opfer", "Victim"), {target});
}

// The killers take turns by their number: odd ones throw grenades and even ones fire machine guns,
// so 1 throws, 2 shoots and 3 throws again. Both kinds share one count, which keeps the numbers
// unique within the gang. There are `maxMembers` of them, so a change of that constant also
// changes this enemy, though not the number named in the contract's text.
gegnertyp mafia()
{
    const Fighter thrower{"Killer", 30, Weapon::HandGrenades, {1, 2}};
    const Fighter gunner{"Killer", 30, Weapon::MachineGun, {2, 2}};
    std::vector<Fighter> killers;
    for (int n = 1; n <= maxMembers; ++n)
        killers.push_back((n % 2 == 1 ? thrower : gunner).numbered(n));
    // Salvatore is handed over apart from his killers, as the boss, and does not count towards
    // `maxMembers`. With an energy of 20 he is weaker than each of them, who have 30.
    return gangOf(spr("Schwerbewaffnete Killer", "Heavily armed killers"),
                  {"Salvatore", 20, Weapon::MachineGun, {2, 2}}, killers);
}

// Four officers with equal values and no leader, hence `team` and not `gangOf`.
gegnertyp patrol()
{
    const Fighter officer{spr("Polizist", "Police officer"), 15, Weapon::Pistol, {9, 3}};
    return team(spr("Polizisten", "Police officers"), officer.times(4));
}

} // namespace

// Rebuilds all jobs, including the enemy groups, whose names also depend on the language, so it
// has to run again after the language changes. Unlike the gangsters' table, nothing is carried
// over from the old rows. Row 0 stays empty so that jobs count from 1. Honest jobs set `legal` and
// leave out `gegner`; contracts do the reverse, and whatever a row leaves out keeps its default.
// Where one language needs fewer lines than the other, an empty string fills the gap.
void update_auftrag()
{
    // clang-format off
    auftrag = {{
        {},
        {.text = {spr("In der Stadt ist ein Konzert einer bekannten Pop-Gruppe.",
                      "In town is a concert of a famous pop group. Your"),
                  spr("Dein Auftrag ist es, die 5 Musiker umzulegen. Aber sei ",
                      "mission is to bump off the five musicians. But be"),
                  spr("vorsichtig, sie werden von 5 Leibwächtern beschützt.",
                      "careful, they are protected by five bodyguards!")},
         .gegner = popGroup(),
         .lohn = 10000},
        {.text = {spr("Wie wäre es mit einem Job in \"Jonny's Spielpalast\"?",
                      "What about a job in \"Jonny's Arcade Palace\"?"),
                  spr("Du kannst dort als Rausschmeißer arbeiten.", "You can work as a bouncer there.")},
         .legal = true,
         .lohn = 2500},
        {.text = {spr("Wie wäre es mit einem Job in der Bank? Du kannst ",
                      "What about a job in the bank? You can work as a"),
                  spr("dort als Geldzähler arbeiten. Klauen ist allerdings",
                      "teller there. Stealing is strictly forbidden though."),
                  spr("verboten.", "")},
         .legal = true,
         .lohn = 3000},
        {.text = {spr("Du sollst den Polizeichef der Stadt umlegen.", "You shall bump off the city's chief constable."),
                  spr("Wenn du es schaffst, bist du der Held der ", "If you make it, you are the hero of the"),
                  spr("Unterwelt.", "underworld.")},
         .gegner = victim({spr("Polizeichef", "Chief constable"), 30, Weapon::Pistol, {9, 3}}),
         .lohn = 3000},
        {.text = {spr("Es gibt einen Verräter, der mehrere Banden an die Polizei",
                      "A traitor betrayed several gangs to the police. Your"),
                  spr("verraten hat. Dein Auftrag ist es, ihn unauffälig umzulegen.",
                      "mission is to finish him unobtrusivly.")},
         .gegner = victim({spr("mieser Verräter", "lousy traitor"), 35, Weapon::MachineGun, {2, 2}}),
         .lohn = 4500},
        {.text = {spr("Du kannst in Jacks Autoladen ein paar Monate lang", "You can wash cars at Jack's car store for"),
                  spr("Autos waschen.", "some months.")},
         .legal = true,
         .lohn = 2000},
        {.text = {spr("Du sollst die Bande des großen Mafiabosses Salvatore ",
                      "You shall wipe out the gang of the big mafia boss"),
                  spr("auslöschen. Seine Bande besteht aus neun schwerbewaffneten",
                      "Salvatore. His gang consists of nine heavily armed crooks"),
                  spr("Ganoven, die nur darauf warten, dich umzulegen.", "who only wait to kill you.")},
         .gegner = mafia(),
         .lohn = 13000},
        {.text = {spr("Es ist ein schwerer Schlag gegen die Polizei geplant.",
                      "A heavy strike against the police is planned. You"),
                  spr("Du sollst eine Polizeistreife überfallen und sie ",
                      "shall attack a police patrol and wipe it out."),
                  spr("auslöschen.", "")},
         .gegner = patrol(),
         .lohn = 6000},
        {.text = {spr("In der Stadt findet ein Gipfeltreffen verschiedener",
                      "A summit meeting of several industrial nations is"),
                  spr("Industriestaaten statt. Zur Verschlechterung der", "held in town. To deteriorate the political"),
                  spr("politischen Lage sollst du die Politiker umlegen.",
                      "situation you shall bump off the politicians.")},
         .gegner = summit(),
         .lohn = 11000},
    }};
    // clang-format on
}

} // namespace korvash
