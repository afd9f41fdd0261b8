// Sums of money, points and other totals, which stop at their limits instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace korvash {

inline constexpr int maxAmount = std::numeric_limits<std::int32_t>::max();

/// The nearest amount from 0 to maxAmount. Work sums and products out in 64 bits, then pass them through here.
constexpr int capped(std::int64_t amount)
{
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, maxAmount));
}

/// Changes a total in either direction, keeping it from 0 to maxAmount.
constexpr void addCapped(int& total, std::int64_t change)
{
    total = capped(total + std::clamp<std::int64_t>(change, -maxAmount, maxAmount));
}

// For the gang whose turn it is. Earnings count for the leaderboards.
void earnMoney(std::int64_t sum);
void earnPoints(int points);
/// Takes as much of the sum as there is.
void payMoney(std::int64_t sum);

} // namespace korvash
