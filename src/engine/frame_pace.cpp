#include "engine/frame_pace.h"

#include <algorithm>
#include <cmath>

namespace korvash {
namespace {

/// Of the middle frame's length: frames farther from it are hitches or pauses, and left out. The others are kept
/// however early or late each one came, so that their lengths add up to the time that they took.
constexpr double nearness = 0.25;
/// Frames a second. Screens keep to whole rates, so a rate measured this close to one is that one. A rate between two,
/// as while frames change from one rate to another, leaves the one held.
constexpr double wholeRate = 0.25;
/// What screens keep to: film's rate at the least, the fastest monitors' at the most. A rate measured outside is a
/// machine that cannot keep up or a host that wakes the game at will, not the screen's own.
constexpr double slowestRate = 24;
constexpr double fastestRate = 240;

double withinScreens(double rate)
{
    return std::clamp(rate, slowestRate, fastestRate);
}

} // namespace

FramePace::FramePace(double interval) : rate(withinScreens(std::round(1 / interval))) {}

void FramePace::add(double seconds)
{
    if (seconds <= 0)
        return;
    recent[added++ % window] = seconds;
    if (added < window)
        return;

    auto sorted = recent;
    std::ranges::nth_element(sorted, sorted.begin() + window / 2);
    const double middle = sorted[window / 2];

    double sum = 0;
    int count = 0;
    for (const double each : recent) {
        if (std::abs(each - middle) < middle * nearness) {
            sum += each;
            ++count;
        }
    }
    const double measured = count / sum;
    if (const double nearest = std::round(measured); std::abs(measured - nearest) < wholeRate)
        rate = withinScreens(nearest);
}

} // namespace korvash
