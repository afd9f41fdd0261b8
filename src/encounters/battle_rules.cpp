/*
 * Keeps the battle's board state in the gang records themselves: a position lives in `kampfx` and
 * `kampfy`, and `ko` takes a member off the board without moving him. `lineUp` must run first,
 * since the other queries read what it writes. Occupancy, turn order and defeat are all worked out
 * afresh from these fields, so nothing has to be kept in step when somebody falls.
 */
#include "encounters/battle_rules.h"

#include "core/tables.h"
#include "engine/platform.h"

#include <fmt/core.h>

#include <vector>

namespace korvash {
namespace {

/// The first gang's start cells, by its size and then in member order.
const std::array<std::vector<Cell>, maxMembers> kampfposi{{
    {{4, 4}},
    {{4, 5}, {4, 3}},
    {{3, 4}, {4, 5}, {4, 3}},
    {{5, 4}, {3, 4}, {4, 5}, {4, 3}},
    {{3, 4}, {4, 5}, {4, 3}, {2, 5}, {2, 3}},
    {{5, 4}, {3, 4}, {4, 5}, {4, 3}, {2, 5}, {2, 3}},
    {{3, 4}, {3, 6}, {4, 5}, {2, 5}, {4, 3}, {2, 3}, {3, 2}},
    {{5, 4}, {3, 4}, {3, 6}, {4, 5}, {2, 5}, {4, 3}, {2, 3}, {3, 2}},
    {{5, 4}, {3, 4}, {3, 6}, {4, 5}, {2, 5}, {4, 3}, {2, 3}, {5, 2}, {3, 2}},
    {{5, 4}, {3, 4}, {5, 6}, {3, 6}, {4, 5}, {2, 5}, {4, 3}, {2, 3}, {5, 2}, {3, 2}},
}};

/// The first gang's figure for each weapon. The second gang's pictures are numbered the other way round.
constexpr std::array<int, weaponCount + 1> kpos{0, 1, 2, 3, 6, 7, 8, 9, 5, 4};

} // namespace

void lineUp(bandentyp& team, int side)
{
    for (int member = 1; member <= team.anzahl; ++member) {
        // Both indices are shifted because sizes and members count from 1. A gang may have at most
        // `maxMembers`; an empty one never gets here.
        const auto [column, row] = kampfposi[team.anzahl - 1][member - 1];
        // Side 2 starts on the right: column 4 becomes 16 - 4 = 12, in the same row.
        setCell(team, member, {side == 1 ? column : boardColumns - column, row});
        team.mitglied[member].ko = false;
    }
}

std::string figureFrame(const bandentyp& team, int member, int side)
{
    const auto frame = [](int figure, int set) { return fmt::format("kampf{}{}.png", figure, set); };
    const spielertyp& fighter = team.mitglied[member];
    if (side == 1)
        return frame(kpos[fighter.waffe], 1);
    // For weapon 4, `kpos` gives 6, so side 1 shows kampf61.png and a side 2 that is not automatic
    // kampf42.png.
    return team.automatic ? frame(fighter.bild, fighter.bildsatz) : frame(10 - kpos[fighter.waffe], 2);
}

Cell cellOf(const bandentyp& team, int member)
{
    return {team.kampfx[member], team.kampfy[member]};
}

// Does not check the cell; callers make sure beforehand that it is free.
void setCell(bandentyp& team, int member, Cell cell)
{
    team.kampfx[member] = cell.column;
    team.kampfy[member] = cell.row;
}

int memberAt(const bandentyp& team, Cell cell)
{
    for (int member = 1; member <= team.anzahl; ++member) {
        if (!team.mitglied[member].ko && cellOf(team, member) == cell)
            return member;
    }
    // Members count from 1, so 0 can stand for nobody and serve as false.
    return 0;
}

bool isFree(Cell cell, const bandentyp& gang1, const bandentyp& gang2)
{
    const bool onBoard = cell.column >= 0 && cell.column < boardColumns && cell.row >= 0 && cell.row < boardRows;
    return onBoard && memberAt(gang1, cell) == 0 && memberAt(gang2, cell) == 0;
}

int nextLiving(const bandentyp& team, int member)
{
    // Starting from 0 finds the first living member. The search does not wrap round; the caller
    // changes sides instead.
    int next = member + 1;
    while (next <= team.anzahl && team.mitglied[next].ko)
        ++next;
    return next;
}

bool isBeaten(const bandentyp& team)
{
    // A gang without members counts as beaten too.
    return nextLiving(team, 0) > team.anzahl;
}

// An empty result makes the scene strike instead. Throwing stars reach 270 * 1.25 = 337.5 units,
// so the computer throws along a row at six cells (300) but not at seven (350).
std::optional<Shot> shotOf(int weapon)
{
    switch (weapon) {
    case Weapon::ThrowingStars: return Shot{"muni1.png", nullptr, 270 * boardScale};
    case Weapon::Pistol: return Shot{"muni2.png", "waffe4.wav", 250 * boardScale};
    case Weapon::Rifle: return Shot{"muni2.png", "waffe5.wav", 350 * boardScale};
    case Weapon::MachineGun: return Shot{"muni3.png", "waffe6.wav", 420 * boardScale};
    case Weapon::HandGrenades: return Shot{"muni4.png", nullptr, 420 * boardScale};
    default: return std::nullopt;
    }
}

int rollDamage(int weapon)
{
    if (roll(8) > waffen[weapon].treffgenauigkeit)
        return 0;
    // The 1 added keeps a hit apart from 0, which is announced as a miss.
    return roll(4 * waffen[weapon].wirkung) + 1;
}

} // namespace korvash
