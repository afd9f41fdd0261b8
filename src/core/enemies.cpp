/*
 * Fills the tables of opponents that are not players: rival gangs, citizens, police and guards.
 * Each helper describes its fighters as local values, multiplies or numbers them, and assigns the
 * finished team to its place in a shared table. update_gegner runs them all, and another call
 * writes the names and energies given here over whatever the tables held. The police are the
 * exception, as only part of their entry is written.
 */
#include "core/enemies.h"

#include "core/team_building.h"
#include "core/text.h"

namespace korvash {
namespace {

using namespace Weapon;

// Every fighter below reads: name, energy, weapon, {figure, picture series}.

void updateRivalGangs()
{
    // The entries of wagenbesitzer from 2 to 7 are filled here; updateCitizens fills entry 1.
    const Fighter killer{"Killer", 25, Rifle, {3, 2}};
    wagenbesitzer[2] = gangOf("Don Tortellone's Gang", {"Don Tortellone", 30, MachineGun, {2, 2}}, killer.times(5));

    // Ninja-Joe's gang below uses this gunner as well, so a change to his energy or weapon alters
    // both gangs.
    const Fighter gunner{"Gangster", 15, MachineGun, {2, 2}};
    const Fighter uncle{spr("Onkel Umberto", "Uncle Umberto"), 10, Rifle, {3, 2}};
    wagenbesitzer[3] = gangOf(spr("Gangsterbande", "Gang of criminals"), uncle, gunner.times(8));

    const Fighter trapper{"Gangster ", 25, MachineGun, {2, 2}};
    const Fighter toni{"Trapper-Toni", 30, Rifle, {3, 3}};
    // Toni is listed between his two men, so he is not the first fighter of his own gang.
    wagenbesitzer[4] = team("Trapper-Toni's gang", {trapper.numbered(1), toni, trapper.numbered(2)});

    const Fighter rifleman{"Gangster", 15, Rifle, {3, 2}};
    const Fighter joe{"Ninja-Joe", 40, ThrowingStars, {7, 2}};
    // The numbers run on from the riflemen, 1 to 3, to the gunners, 4 and 5, so that no two
    // gangsters in this gang have the same name.
    wagenbesitzer[5] = team("Ninja-Joe's gang", {rifleman.numbered(1), joe, rifleman.numbered(2), rifleman.numbered(3),
                                                 gunner.numbered(4), gunner.numbered(5)});

    const Fighter sidekick{spr("Zunder", "Tinder"), 35, Rifle, {3, 3}};
    const Fighter brains{spr("Lunten-Lutz", "Short-fuse Sid"), 35, Pistol, {9, 3}};
    wagenbesitzer[6] = team(spr("Lutz und Zunder", "Sid and Tinder"), {sidekick, brains});

    // He fights alone, but the stories still look for a boss to name.
    const Fighter loner{spr("Major Radau", "Major Ruckus"), 55, MachineGun, {12, 3}};
    wagenbesitzer[7] = team(loner.name, {loner});
    // This has to follow the assignment above, which replaces the whole entry. Only the name is
    // set; energy, weapon and figure of the boss's place stay as team left them.
    wagenbesitzer[7].mitglied[bossMember].name = loner.name;

    const Fighter heavy{"Gangster", 20, MachineGun, {2, 2}};
    // Jack's gang has a variable of its own and is not reached through an index of wagenbesitzer.
    jack = gangOf("Narben-Jack's gang", {"Narben-Jack", 30, MachineGun, {2, 2}}, heavy.times(6));
}

void updateCitizens()
{
    const Fighter dealer{spr("zorniger Autohaendler", "furious car dealer"), 20, Rifle, {2, 3}};
    wagenbesitzer[1] = team(spr("Autohändler", "Car dealer"), {dealer});

    const Fighter porter{spr("brutaler Portier", "brutal porter"), 20, MachineGun, {8, 3}};
    const Fighter tough{spr("Schläger", "Tough"), 25, Hands, {7, 3}};
    hotelgegner[1] = team(spr("Portier", "Porter"), {porter});
    hotelgegner[2] = team(spr("Schläger", "Toughs"), tough.times(5));

    const Fighter cashier{spr("brutaler Kassierer", "brutal cashier"), 25, MachineGun, {8, 3}};
    rathausgegner = team(spr("Stadtkassenverwalter", "Cashier"), {cashier});

    const Fighter debtor{spr("Kredit-Betrueger", "brutal debtor"), 25, Rifle, {3, 3}};
    schuldner = team(spr("Schuldner", "Debtor"), {debtor});
}

// Children and grandmothers are weaker here than in the villa, with 10 energy each against 20 and
// 16, so the two functions keep separate fighters of the same names.
void updatePlayground()
{
    const Fighter child{spr("Kind", "Child"), 10, MachineGun, {6, 3}};
    const Fighter father{spr("zorniger Vater", "mad father"), 30, Pistol, {5, 3}};
    const Fighter grandma{spr("Oma", "Grandma"), 10, Rifle, {4, 3}};
    spielplatzgegner[1] = team(spr("Kinder", "Children"), child.times(6));
    spielplatzgegner[2] = team(spr("Vater", "Father"), {father});
    spielplatzgegner[3] = team(spr("Omas", "Grandmas"), grandma.times(3));
}

void updateVilla()
{
    const Fighter father{spr("Vater", "Father"), 30, Pistol, {5, 3}};
    const Fighter grandma{spr("Oma", "Grandma"), 16, Rifle, {4, 3}};
    const Fighter child{spr("Kind", "Child"), 20, MachineGun, {6, 3}};
    const Fighter gardener{spr("brutaler Gaertner", "brutal gardener"), 25, Rifle, {3, 3}};
    const Fighter bodyguard{spr("Leibwächter", "Bodyguard"), 25, MachineGun, {14, 3}};
    villagegner[1] = team(spr("Familie", "Family"), {father, grandma, child, child});
    // The three entries are separate opponents with very different strength: a family of four, a
    // single gardener, and five bodyguards of 25 energy each.
    villagegner[2] = team(spr("Gärtner", "Gardener"), {gardener});
    villagegner[3] = team(spr("Sicherheitsdienst", "Security service"), bodyguard.times(5));
}

// Their weapons and figures are up to each arrest.
void updatePolice()
{
    spr_update(polizei.name, "Polizisten", "Policemen");
    // The count covers every place, and members are numbered from 1, so the loop runs up to and
    // including maxMembers.
    polizei.anzahl = maxMembers;
    for (int n = 1; n <= maxMembers; ++n) {
        spr_update_n(polizei.mitglied[n].name, "Polizist", "Police officer", n);
        // Energy is restored for each officer, while the fields not named here keep their values
        // from before.
        polizei.mitglied[n].e = 14;
    }
}

void updateGuards()
{
    const Fighter warder{spr("Wächter", "Guard"), 18, Rifle, {10, 3}};
    waechter = team(spr("Polizist", "Police officer"), {warder});

    // Unlike the single warder above with his rifle, these five carry no weapon, though their
    // energy and figure are the same.
    const Fighter guard{spr("Wächter", "Guard"), 18, None, {10, 3}};
    bankwaechter = team(spr("Wächter", "Guards"), guard.times(5));

    const Fighter security{spr("Sicherheitsmann", "Security man"), 20, MachineGun, {14, 3}};
    flugplatzgegner = team(spr("Sicherheitdienst", "Security service"), security.times(3));
}

} // namespace

// The helpers write to different entries, even where two of them share wagenbesitzer, so their
// order does not matter. A new helper takes effect only once it is called here.
void update_gegner()
{
    updateRivalGangs();
    updateCitizens();
    updatePlayground();
    updateVilla();
    updatePolice();
    updateGuards();
}

} // namespace korvash
