// The program as players get it, beside a bare window. The two take turns, so that a busy machine slows both alike.

#include "bench/aim.h"
#include "bench/watched_program.h"
#include "core/city_map.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "engine/sprite.h"
#include "support/driver.h"
#include "ui/buttons.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace korvash {
namespace {

using namespace std::chrono_literals;

/// A player whose saved game stands to the left of a building.
class Player : public Driver {
public:
    // Prepares the files that startGame() copies, and leaves the driver on the same page as the
    // program will show.
    Player()
    {
        startBare();
        anzahl_spieler = maxPlayers;
        gang().fahrzeug = 1;
        // Stops with the building directly to the right, so that a single click on the right arrow
        // enters it.
        while (!isBuildingCode(typeAt({gang().xpos + 1, gang().ypos})))
            ++gang().xpos;
        gGamestate->titleMode = TitleMode::Always;
        // Closing writes the position and the title mode to disk, so both have to be set before
        // this.
        restart();
        // The programs started later inherit this variable and look for their files under it.
        setenv("XDG_DATA_HOME", machine.writableDirectory().c_str(), true);
    }

    WatchedProgram startGame() const
    {
        const std::filesystem::path files = machine.writableDirectory();
        // Each start gets fresh copies, so nothing that an earlier run saved can change the next
        // one.
        remove_all(files / "Korvash");
        create_directory(files / "Korvash");
        for (const char* name : {settingsFile, currentGameFile})
            copy(files / name, files / "Korvash");
        return WatchedProgram({KORVASH_PROGRAM});
    }

    WatchedProgram startBareWindow() const
    {
        return WatchedProgram({KORVASH_BARE_WINDOW, machine.assetDirectory() + "titel1.png"});
    }

    /// The driver plays along, and so knows where the buttons are.
    void click(const WatchedProgram& game, std::string_view frameName)
    {
        // The picture has to be on the driver's current page, since its place is looked up there
        // by its rectangle in the atlas.
        const Rect frame = director().atlas().frame(frameName);
        const auto sprites = findAll<Sprite>();
        const Vec2 middle = boxOnScreen(**std::ranges::find(sprites, frame, &Sprite::source)).centre();
        tapAt(middle);
        // The driver counts y from the bottom and the pointer from the top: on a 640 high screen
        // 600 becomes 40. The window has to start at the screen's top left corner.
        game.click(static_cast<int>(middle.x), static_cast<int>(machine.screen.size.height - middle.y));
    }
};

void compare(benchmark::State& state, double game, double bare, double aim)
{
    state.counters["game"] = game;
    state.counters["bare"] = bare;
    // A game at 280 ms beside a bare window at 200 ms gives 1.4, which meets an aim of 1.5.
    judge(state, game / bare, aim, "times the bare window");
}

void launchMilliseconds(benchmark::State& state)
{
    const Player player;
    std::vector<double> game;
    std::vector<double> bare;
    for ([[maybe_unused]] auto round : state) {
        // The temporary ends its program at the end of the statement, which turns the screen black
        // again for the bare window.
        game.push_back(player.startGame().launchMilliseconds());
        bare.push_back(player.startBareWindow().launchMilliseconds());
        // Manual time is in seconds. It covers the game alone; the bare window only enters the
        // verdict.
        state.SetIterationTime(game.back() / 1000);
    }
    compare(state, median(game), median(bare), 1.5);
}
BENCHMARK(launchMilliseconds)->Iterations(21)->UseManualTime()->Unit(benchmark::kMillisecond);

/// From the hub through the city to a building's title picture.
void peakMegabytes(benchmark::State& state)
{
    for ([[maybe_unused]] auto round : state) {
        // The clicks lead the driver away from the hub, so a round needs a player of its own.
        Player player;
        const double bare = player.startBareWindow().peakMegabytes();
        const WatchedProgram game = player.startGame();
        player.click(game, "mainMenu2e.png");
        player.click(game, arrowFrame(Right));
        compare(state, game.peakMegabytes(), bare, 1.25);
    }
}
BENCHMARK(peakMegabytes)->Iterations(1)->Unit(benchmark::kSecond);

void hubAtRest(benchmark::State& state)
{
    constexpr std::chrono::duration<double> rest = 5s;
    const Player player;
    const WatchedProgram game = player.startGame();
    // Lets the work of starting up die down, so that only the resting hub is measured.
    std::this_thread::sleep_for(1s);
    for ([[maybe_unused]] auto round : state) {
        const double before = game.processorSeconds();
        std::this_thread::sleep_for(rest);
        // 0.1 seconds of processor time in 5 seconds make 2 %, which just meets the aim.
        judge(state, 100 * (game.processorSeconds() - before) / rest.count(), 2, "% of a core");
    }
}
BENCHMARK(hubAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace korvash
