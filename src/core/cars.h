// What is said of a car and paid for it, wherever one changes hands.
#pragma once

#include "core/text.h"

namespace korvash {

/// Its name and reach, for a list to choose from.
Text describeCar(int car);

/// What a used car fetches: from half to three quarters of its price.
int rollTradeInValue(int car);

} // namespace korvash
