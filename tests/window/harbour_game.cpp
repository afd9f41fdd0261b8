// Takes the game that the player has just set up to the harbour: harbour_game FILE rewrites that game file so that the
// gang on turn sits in a car on the road below the harbour, a short drive from its gate, with money to spend. The
// game's own reader and writer do it, on a machine without a window, so the file is one that the game could have
// written itself.
#include "app/game_application.h"
#include "core/game.h"
#include "core/game_format.h"
#include "core/scrambling.h"
#include "engine/director.h"
#include "engine/files.h"
#include "support/headless.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* what, const char* file)
{
    std::fprintf(stderr, "harbour_game: %s %s\n", what, file);
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace korvash;
    if (argc != 2)
        fail("usage: harbour_game", "FILE");
    const std::string path = argv[1];

    Headless machine;
    const Director director(machine);
    GameApplication().prepare();
    const auto bytes = readFile(path);
    if (!bytes || !gameFromText(unscramble(*bytes)))
        fail("cannot read a game from", argv[1]);

    // The harbour stands on rows 6 and 7 of columns 34 and 35, and row 8 below it is a road: three cells to the
    // right and one up lead in.
    bandentyp& driver = gang();
    driver.xpos = 31;
    driver.ypos = 8;
    driver.kommt = Side::Left;
    driver.fahrzeug = Vehicle::Frenchman;
    driver.geld = 20'000;

    const auto text = gameToText();
    if (!text || !replaceFile(path, scramble(*text)))
        fail("cannot write a game to", argv[1]);
    return EXIT_SUCCESS;
}
