// The gangsters who can be hired in the pubs.
#pragma once

#include <array>
#include <string>

namespace korvash {

namespace Sex {
enum : int { Man = 1, Woman };
}

struct gangstertyp {
    int geschlecht = 0; ///< a Sex
    std::string name;
    int e = 0;               ///< energy
    int k = 0;               ///< strength
    int i = 0;               ///< intelligence
    int b = 0;               ///< brutality
    int waffe = 0;           ///< row of waffen
    int preis = 0;           ///< price
    bool angeheuert = false; ///< some gang has hired them in this game
};

inline constexpr int gangsterCount = 52;

// Rows count from 1.
inline std::array<gangstertyp, gangsterCount + 1> gangster;
inline std::array<std::array<std::string, 3>, gangsterCount + 1> beschreibung; ///< description, lines 1 and 2

/// Whoever is hired stays hired: that belongs to the game, not to the language.
void update_gangster();
void update_beschreibung();

} // namespace korvash
