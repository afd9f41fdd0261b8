// The rules of a battle that need no screen: the board, the weapons' reach, the hit roll and the computer's choice.
#pragma once

#include "core/game.h"
#include "core/grid.h"
#include "engine/geometry.h"

#include <optional>

namespace korvash {

inline constexpr int boardColumns = 16;
inline constexpr int boardRows = 7;

/// Design units per pixel of a figure's or a shot's picture.
inline constexpr float boardScale = 1.25f;
/// In design units. A figure fills its cell exactly.
inline constexpr Size boardCell = Size{40, 54} * boardScale;

/// Puts the members of side 1 or 2 on their start cells, all of them fit to fight.
void lineUp(bandentyp& team, int side);
/// The atlas frame of a member of side 1 or 2.
std::string figureFrame(const bandentyp& team, int member, int side);

Cell cellOf(const bandentyp& team, int member);
void setCell(bandentyp& team, int member, Cell cell);
/// The number of the living member who stands there, or 0.
int memberAt(const bandentyp& team, Cell cell);
/// On the board, and without a living member of either gang.
bool isFree(Cell cell, const bandentyp& gang1, const bandentyp& gang2);
/// The number of the first living member after this one; beyond `anzahl` if there is none.
int nextLiving(const bandentyp& team, int member);
bool isBeaten(const bandentyp& team);

/// What a shooting weapon sends flying.
struct Shot {
    const char* frame;
    const char* sound; ///< null for what is thrown
    float range;       ///< in design units
};

/// Nothing for a close-combat weapon.
std::optional<Shot> shotOf(int weapon);
/// The energy that a blow or shot of this weapon takes, or 0 if it misses.
int rollDamage(int weapon);

/// What a member does with his step: he walks, or else he uses his weapon.
struct Decision {
    bool walks = false;
    Direction direction = Left;

    bool operator==(const Decision&) const = default;
};

/// The computer's choice for a member of its team. A walk always leads to a free cell.
Decision autoplay(const bandentyp& team, int member, const bandentyp& opponents);

} // namespace korvash
