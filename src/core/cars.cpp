/*
 * Describes a car and rolls its used price, both from its row in fahrzeuge.
 */
#include "core/cars.h"

#include "core/tables.h"
#include "engine/platform.h"

namespace korvash {

Text describeCar(int car)
{
    return {"{}, Reichweite: {}", "{}, Reach: {}", fahrzeuge[car].name, fahrzeuge[car].reichweite};
}

int rollTradeInValue(int car)
{
    const int price = fahrzeuge[car].preis;
    // A price of 10000 gives 5000 plus roll(2500).
    return price / 2 + roll(price / 4);
}

} // namespace korvash
