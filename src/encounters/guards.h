// Guards and policemen, who are handed their weapons just before a battle. Each call makes them `gegnerbande`.
#pragma once

namespace korvash {

/// How the guards are armed. Chance decides anew for each man.
enum class Arsenal {
    Mixed,    ///< pistol, rifle or machine gun
    Heavy,    ///< rifle or machine gun
    Heaviest, ///< a machine gun three times in four, else a rifle
};

inline constexpr int allGuards = 5;

/// The first `count` men of `bankwaechter`.
void callGuards(Arsenal arsenal, int count = allGuards);

/// A squad whose size and weapons grow with the gang that it is sent against.
void callPolice(int gangSize);

} // namespace korvash
