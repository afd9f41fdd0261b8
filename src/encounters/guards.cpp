/*
 * Equips the uniformed opponents and hands them over for battle. Guards are converted first and
 * armed afterwards in gegnerbande, whereas police are armed in polizei and converted last. A lost
 * fight against guards ends in an arrest.
 */
#include "encounters/guards.h"

#include "core/enemies.h"
#include "engine/platform.h"
#include "ui/house_scene.h"

#include <algorithm>

namespace korvash {
namespace {

void arm(spielertyp& man, int weapon)
{
    // The uniformed figures hold the guns in the order of the weapon table.
    constexpr int figureWithPistol = 9;
    constexpr int uniformSeries = 3;

    man.waffe = weapon;
    man.bild = figureWithPistol + weapon - Weapon::Pistol;
    man.bildsatz = uniformSeries;
}

int drawWeapon(Arsenal arsenal)
{
    if (arsenal == Arsenal::Mixed)
        return Weapon::Pistol + roll(3);

    const int weapon = Weapon::Rifle + roll(2);
    // Heaviest rolls again once if a rifle comes up, so only one guard in four carries one.
    return arsenal == Arsenal::Heaviest && weapon == Weapon::Rifle ? drawWeapon(Arsenal::Heavy) : weapon;
}

} // namespace

void callGuards(Arsenal arsenal, int count)
{
    konverttyp(&bankwaechter);
    gegnerbande.anzahl = count;
    for (spielertyp& guard : gegnerbande.members())
        arm(guard, drawWeapon(arsenal));
}

void callPolice(int gangSize)
{
    // Police weapons follow the size of the gang: up to 3 members pistols, up to 5 rifles, beyond
    // that machine guns.
    const int weapon = gangSize <= 3 ? Weapon::Pistol : gangSize <= 5 ? Weapon::Rifle : Weapon::MachineGun;
    // A gang of 4 meets 2 to 7 officers, within the limit of maxMembers.
    polizei.anzahl = std::min(roll(gangSize + 2) + 2, maxMembers);
    for (int n = 1; n <= polizei.anzahl; ++n)
        arm(polizei.mitglied[n], weapon);
    konverttyp(&polizei);
}

void loseToGuards(HouseScene& page)
{
    page.say(40, {{"Die Wächter waren zu stark für dich. Sofort kommt die",
                   "The guards were too strong for you. Immediately the"},
                  {"Polizei, um dich festzunehmen.", "police come to arrest you."}});
    page.erw_polizei(page.leave());
}

} // namespace korvash
