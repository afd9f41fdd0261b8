// Whether a theft is noticed.
#pragma once

#include "core/game.h"
#include "engine/platform.h"

namespace korvash {

/// Tries the luck of the member in `dieb`. One whose intelligence is below the difficulty has none.
inline bool thiefIsCaught(int difficulty)
{
    return roll(gang().mitglied[dieb].i + 1) < difficulty;
}

} // namespace korvash
