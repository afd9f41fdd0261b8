// The player's own chance, apart from the game's, so that deciding never uses up one of the game's rolls.
#pragma once

#include <iterator>
#include <random>

namespace korvash::soak {

/// Does without the standard distributions, which differ between libraries: a seed is the same game everywhere.
class Dice {
public:
    explicit Dice(unsigned seed) : generator(seed) {}

    int between(int lowest, int highest)
    {
        return lowest + static_cast<int>(generator() % (static_cast<unsigned>(highest - lowest) + 1));
    }

    bool oneIn(int times) { return between(1, times) == 1; }

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(generator()) / (1.0 + std::mt19937::max()); }

    auto pick(const auto& choices) { return choices[between(0, static_cast<int>(std::size(choices)) - 1)]; }

    /// Each choice is as likely as its weight says.
    auto pick(const auto& choices, const auto& weightOf)
    {
        auto picked = *std::begin(choices);
        double total = 0;
        for (const auto& choice : choices) {
            const double weight = weightOf(choice);
            total += weight;
            if (fraction() * total < weight)
                picked = choice;
        }
        return picked;
    }

private:
    std::mt19937 generator;
};

} // namespace korvash::soak
