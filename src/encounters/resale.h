// What a gang gets for its old car when it buys or steals another.
#pragma once

#include "core/tables.h"
#include "engine/platform.h"

namespace korvash {

/// From half to three quarters of the price, by chance. Not for Vehicle::Feet, which have no price.
inline int rollResaleValue(int vehicle)
{
    const int price = fahrzeuge[vehicle].preis;
    return price / 2 + roll(price / 4);
}

} // namespace korvash
