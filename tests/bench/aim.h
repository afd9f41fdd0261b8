// Puts a verdict beside a benchmark's figures.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace korvash {

// Takes a copy, as sorting reorders it. An even count gives the upper middle, 3 for {1, 2, 3, 4};
// there must be at least one sample.
inline double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

inline void judge(benchmark::State& state, double figure, double aim, std::string_view unit)
{
    state.SetLabel(fmt::format("{:.2f} {}, aim {}: {}", figure, unit, aim, figure <= aim ? "met" : "MISSED"));
}

} // namespace korvash
