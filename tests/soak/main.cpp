// Plays one whole game and prints what it came to, as lines of tab-separated fields that scripts/soak sums up.
// With a folder, it also leaves pictures there of the pages on which something was wrong.
#include "soak/player.h"

#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace korvash::soak;

    if (argc != 2 && argc != 3) {
        fmt::print(stderr, "usage: whole_game SEED [FOLDER]\n");
        return EXIT_FAILURE;
    }
    const auto seed = static_cast<unsigned>(std::stoul(argv[1]));
    Player player(seed);
    auto takePicture = [&, taken = 0]() mutable {
        if (argc == 3)
            player.game.screenshot(fmt::format("{}/{}-{}.png", argv[2], seed, ++taken));
    };
    player.referee.onLayoutFlaw = std::ref(takePicture);

    try {
        player.playToVictory();
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {} ({}): {}\n{}\n", seed, player.setup().describe(), error.what(), player.game.page());
        takePicture();
        return EXIT_FAILURE;
    }

    const Record& record = player.referee.record;
    for (const auto& [place, times] : record.entered)
        fmt::print("entered\t{}\t{}\n", place, times);
    for (const auto& [what, times] : record.counted)
        fmt::print("counted\t{}\t{}\n", what, times);
    for (const std::string& flaw : record.layoutFlaws)
        fmt::print("flaw\t{}\t{}\n", flaw, seed);
}
