// Names for the rows of the weapon and vehicle tables.
#pragma once

namespace korvash {

namespace Weapon {
enum : int {
    None, ///< only in enemy templates that are armed just before their battle
    Hands,
    Knife,
    ThrowingStars,
    Pistol,
    Rifle,
    MachineGun,
    HandGrenades,
    RiotStick,
    Club,
};
}
inline constexpr int weaponCount = Weapon::Club;

namespace Vehicle {
enum : int {
    Feet = 1,
    LittleBear,
    Tiny,
    Frenchman,
    WindyGt,
    Bavarian320,
    Senior,
    Bavarian740,
    EnglishGhost,
    Diplomat,
    Turbo924,
    Turbo968,
    FlowerPower,
    Italian516,
    ItalianDiablo,
    Flatty,
    Gentleman,
    Formula1,
};
}
inline constexpr int vehicleCount = Vehicle::Formula1;

} // namespace korvash
