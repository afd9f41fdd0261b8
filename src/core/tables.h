// The game's fixed vocabulary and numbers, in the current language. Rows count from 1 unless it says otherwise.
// The people have tables of their own: see gangsters.h and enemies.h.
#pragma once

#include "core/equipment.h"

#include <array>
#include <string>

namespace korvash {

/// A vehicle.
struct fahrzeugtyp {
    std::string name;
    int reichweite = 0; ///< steps per turn
    int preis = 0;      ///< price
};

/// A weapon.
struct waffentyp {
    std::string name;
    int reichweite = 0;       ///< reach as the dealer puts it: row of reichweiten
    int treffgenauigkeit = 0; ///< precision: it hits when a roll of 0 to 7 is at most this
    int wirkung = 0;          ///< effect: a hit takes 1 to four times this much energy
    int preis = 0;            ///< price
    int min_i = 0;            ///< intelligence needed to buy it
    int min_b = 0;            ///< brutality needed to buy it
};

/// Something that a pickpocket may find.
struct beutetyp {
    std::string name; ///< with its article
    int wert = 0;     ///< value
};

/// A kind of blackmail victim.
struct erpressungtyp {
    std::string opfer; ///< the victim, or the building that he owns
    int haus_von = 0;  ///< first building code
    int haus_bis = 0;  ///< last building code
    int geld_min = 0;  ///< lowest sum
    int geld_max = 0;  ///< highest sum
};

inline constexpr int destinationCount = 10;
inline constexpr int victimKindCount = 7;

inline std::array<std::string, 11> raenge;                        ///< ranks, from 0
inline std::array<fahrzeugtyp, vehicleCount + 1> fahrzeuge;       ///< vehicles
inline std::array<waffentyp, weaponCount + 1> waffen;             ///< weapons
inline std::array<std::string, 6> reichweiten;                    ///< words for a weapon's reach
inline std::array<std::string, 7> treffgenauigkeiten;             ///< words for its precision
inline std::array<std::string, 8> wirkungen;                      ///< words for its effect
inline std::array<beutetyp, 12> beute;                            ///< loot
inline std::array<std::string, destinationCount + 1> urlaubsziel; ///< holiday destinations
inline std::array<std::string, 13> monate;                        ///< months
inline std::array<erpressungtyp, victimKindCount + 1> erpressung; ///< blackmail victims

// By kind of building, which is its code divided by ten: from 10 to 27.
inline std::array<std::string, 28> hausnamen;               ///< its name
inline std::array<std::array<std::string, 5>, 28> helpText; ///< lines 1 to 4 on what can be done there

/// Fills every table, those of the gangsters and enemies too, in the current language. The running game is untouched.
void update_all_data();

void update_raenge();
void update_fahrzeuge();
void update_waffen();
void update_beute();
void update_urlaubsziel();
void update_monate();
void update_hausnamen();
void update_erpressung();
void update_helpText();

} // namespace korvash
