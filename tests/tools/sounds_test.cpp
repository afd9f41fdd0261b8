#include "files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

namespace korvash::bake {
namespace {

constexpr int rate = 44100;
const Path baked = KORVASH_ASSETS;

using Samples = std::vector<double>;

// Reads a baked sound, which the recipes make in sixteen bits, mono, at the game's rate.
Samples loadSound(const std::string& name)
{
    const std::string file = readFile(baked / name);
    const auto number = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte) {
            value = value << 8 | static_cast<std::uint8_t>(file.at(at + static_cast<std::size_t>(byte)));
        }
        return value;
    };
    if (file.substr(0, 4) != "RIFF" || file.substr(8, 4) != "WAVE") {
        throw BakeError(name, "not a WAV file");
    }
    bool plain = false;
    for (std::size_t at = 12; at + 8 <= file.size(); at += 8 + number(at + 4, 4)) {
        const std::string chunk = file.substr(at, 4);
        if (chunk == "fmt ") {
            plain = number(at + 8, 2) == 1 && number(at + 10, 2) == 1 && number(at + 12, 4) == rate &&
                    number(at + 22, 2) == 16;
        } else if (chunk == "data" && plain) {
            Samples samples(number(at + 4, 4) / 2);
            for (std::size_t index = 0; index < samples.size(); ++index) {
                samples[index] = static_cast<std::int16_t>(number(at + 8 + 2 * index, 2)) / 32768.0;
            }
            return samples;
        }
    }
    throw BakeError(name, "no sixteen-bit mono sound at {} Hz", rate);
}

double peakLevel(const Samples& sound)
{
    double peak = 0;
    for (const double sample : sound) {
        peak = std::max(peak, std::abs(sample));
    }
    return 20 * std::log10(peak);
}

// The RMS level of the part one hears: from the first to the last hundredth of a second within 30 dB of the loudest.
double level(const Samples& sound)
{
    constexpr std::size_t block = rate / 100;
    std::vector<double> power;
    for (std::size_t start = 0; start < sound.size(); start += block) {
        const std::size_t end = std::min(sound.size(), start + block);
        double sum = 0;
        for (std::size_t index = start; index < end; ++index) {
            sum += sound[index] * sound[index];
        }
        power.push_back(sum / static_cast<double>(end - start));
    }
    const double audible = *std::ranges::max_element(power) / 1000;
    const auto heard = [audible](double blockPower) { return blockPower >= audible; };
    const auto first = static_cast<std::size_t>(std::ranges::find_if(power, heard) - power.begin()) * block;
    const auto last = static_cast<std::size_t>(power.rend() - std::find_if(power.rbegin(), power.rend(), heard));
    const std::size_t end = std::min(sound.size(), last * block);
    double sum = 0;
    for (std::size_t index = first; index < end; ++index) {
        sum += sound[index] * sound[index];
    }
    return 10 * std::log10(sum / static_cast<double>(end - first));
}

// The intro puts thirty bullets through the title picture, one every twentieth of a second and each up to nine
// hundredths late, so that the shots ring on over each other.
Samples volley(const Samples& shot, std::mt19937& random)
{
    constexpr int shots = 30;
    Samples sum(static_cast<std::size_t>((5 * shots + 9) * rate / 100) + shot.size());
    for (int number = 1; number <= shots; ++number) {
        const int hundredths = 5 * number + std::uniform_int_distribution(0, 9)(random);
        const auto start = static_cast<std::size_t>(hundredths * rate / 100);
        for (std::size_t index = 0; index < shot.size(); ++index) {
            sum[start + index] += shot[index];
        }
    }
    return sum;
}

struct Heard {
    std::string name;
    double level;
    double peak;
};

// Every sound that the game ships, as loud as the player hears it at its loudest. The intro's pistol shot is only ever
// heard in its volley, so the loudest of a hundred volleys stands for it.
const std::vector<Heard>& heardSounds()
{
    static const std::vector<Heard> sounds = [] {
        std::vector<Heard> heard;
        std::istringstream contents(readFile(baked / "contents.txt"));
        for (std::string name; std::getline(contents, name);) {
            if (!name.ends_with(".wav")) {
                continue;
            }
            const Samples sound = loadSound(name);
            heard.push_back({name, level(sound), peakLevel(sound)});
            if (name == "pistole.wav") {
                heard.back().level = -100;
                std::mt19937 random(1);
                for (int intro = 0; intro < 100; ++intro) {
                    const Samples shots = volley(sound, random);
                    heard.back().level = std::max(heard.back().level, level(shots));
                    heard.back().peak = std::max(heard.back().peak, peakLevel(shots));
                }
            }
        }
        return heard;
    }();
    return sounds;
}

TEST(Sounds, EachIsWithinThreeDecibelsOfTheMedianOfAll)
{
    const std::vector<Heard>& sounds = heardSounds();
    ASSERT_GE(sounds.size(), 11U);
    std::vector<double> levels;
    for (const Heard& sound : sounds) {
        levels.push_back(sound.level);
    }
    std::ranges::sort(levels);
    const std::size_t middle = levels.size() / 2;
    const double median = levels.size() % 2 == 1 ? levels[middle] : (levels[middle - 1] + levels[middle]) / 2;
    for (const Heard& sound : sounds) {
        EXPECT_NEAR(sound.level, median, 3) << sound.name;
    }
}

TEST(Sounds, NoneComesNearerThanADecibelToClipping)
{
    for (const Heard& sound : heardSounds()) {
        EXPECT_LE(sound.peak, -1) << sound.name;
    }
}

} // namespace
} // namespace korvash::bake
