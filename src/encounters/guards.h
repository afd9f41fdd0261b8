// Guards and policemen, who are handed their weapons just before a battle. Calling them makes them `gegnerbande`.
#pragma once

namespace korvash {

class HouseScene;

/// How the guards are armed. Chance decides anew for each man.
enum class Arsenal {
    Mixed,    ///< pistol, rifle or machine gun
    Heavy,    ///< rifle or machine gun
    Heaviest, ///< a machine gun three times in four, else a rifle
};

inline constexpr int allGuards = 5;
inline constexpr int guardsOnPatrol = 4; ///< those whom a gang has to sneak past

/// The first `count` men of `bankwaechter`.
void callGuards(Arsenal arsenal, int count = allGuards);

/// A squad whose size and weapons grow with the gang that it is sent against.
void callPolice(int gangSize);

/// On a cleared page: the guards have won and hand the gang over to the police, which ends the visit.
void loseToGuards(HouseScene& page);

} // namespace korvash
