// The real scenes under the driver, drawn into memory by the software renderer.

#include "bench/aim.h"
#include "buildings/entrance.h"
#include "core/gamestate.h"
#include "core/tables.h"
#include "encounters/battle_scene.h"
#include "encounters/maze_scene.h"
#include "support/driver.h"
#include "turn/city.h"
#include "turn/collect_ransom_scene.h"
#include "turn/intro_scene.h"
#include "turn/main_menu_scene.h"
#include "turn/next_month_scene.h"
#include "turn/police_control_scene.h"

#include <chrono>
#include <map>

#include <malloc.h>

namespace korvash {
namespace {

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The biggest game there is: four gangs of ten, with cars.
class Player : public Driver {
public:
    explicit Player(Size screen = screens::page.size)
    {
        machine.screen = {screen};
        startBare();
        fillGangs();
    }

    static void fillGangs()
    {
        anzahl_spieler = maxPlayers;
        for (bandentyp& player : playingGangs()) {
            player.anzahl = maxMembers;
            std::ranges::fill(player.members(), spielertyp(player.leader()));
            player.fahrzeug = vehicleCount;
        }
    }

    void compose()
    {
        list.reset(machine.screen.size);
        director().runningScene()->render(list, {});
    }

    void paint() { machine.paint(list); }

    void look()
    {
        compose();
        paint();
    }

    void closeScene()
    {
        director().popScene();
        frame();
    }

    /// Starts a move to and fro on the road on which the game begins, past any road check.
    void steer()
    {
        schritte = 0;
        script({1});
        const int column = gang().xpos;
        tapPicture(arrowFrame(column == bandentyp().xpos ? Left : Right));
        if (gang().xpos == column)
            throw std::runtime_error("the car does not move");
    }

private:
    DrawList list;
};

int firstBuilding(BuildingKind kind)
{
    return static_cast<int>(kind) * 10;
}

/// A frame of the city on a screen of the given size, on which the aim, if any, is judged.
void cityFrame(benchmark::State& state, Size screen, bool painted, double aim)
{
    constexpr int framesPerMove = 20;
    Player player(screen);
    player.push(create<City>());

    std::vector<double> samples;
    for ([[maybe_unused]] auto round : state) {
        if (samples.size() % framesPerMove == 0)
            player.steer();
        const double updating = millisecondsOf([&] {
            player.frame();
            player.compose();
        });
        samples.push_back(painted ? millisecondsOf([&] { player.paint(); }) : updating);
        state.SetIterationTime(samples.back() / 1000);
    }
    if (aim > 0)
        judge(state, median(samples), aim, "ms");
    else
        state.SetLabel(fmt::format("{:.2f} ms", median(samples)));
}
BENCHMARK_CAPTURE(cityFrame, updateAndDrawList, screens::page.size, false, 0.3)
    ->Iterations(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cityFrame, softwareRenderer, screens::page.size, true, 8)
    ->Iterations(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Drawn by the software renderer at the other common window sizes, a frame takes no longer than one of a 60 Hz
/// screen: twice the aim at the page's own size. Beyond them there is no aim.
const bool atWindowSizes = [] {
    const struct {
        Size screen;
        double aim;
    } sizes[] = {{{1280, 720}, 16}, {{1366, 768}, 16}, {{1600, 900}, 16}, {{1920, 1080}, 16}, {{2560, 1440}, 0}};
    for (const auto& [screen, aim] : sizes) {
        const std::string name = fmt::format("cityFrame/softwareRenderer/{}x{}", screen.width, screen.height);
        benchmark::RegisterBenchmark(name.c_str(), cityFrame, screen, true, aim)
            ->Iterations(300)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

using SceneMaker = std::function<std::shared_ptr<Scene>()>;

std::map<std::string, SceneMaker> allScenes()
{
    std::map<std::string, SceneMaker> scenes{
        {"intro", [] { return createScene<IntroScene>(); }},
        {"hub", [] { return createScene<MainMenuScene>(MAINMENU_NORMAL); }},
        {"city", [] { return create<City>(); }},
        {"hand-over", [] { return createScene<NextMonthScene>(); }},
        {"road check", [] { return createScene<PoliceControlScene>(); }},
        {"ransom", [] { return createScene<CollectRansomScene>(); }},
        {"battle", [] { return createScene<BattleScene>(bande[1], bande[2], [] {}); }},
    };
    for (auto kind = BuildingKind::CarDealer; kind <= BuildingKind::Airport; kind = kindOf(firstBuilding(kind) + 10)) {
        scenes[fmt::format("building {}", firstBuilding(kind))] = [kind] {
            haus = firstBuilding(kind);
            return createBuildingScene(kind);
        };
    }
    for (const MazeType type : {MAZE_FLUCHT, MAZE_FANGEN, MAZE_CONTAINER, MAZE_DIEBSTAHL, MAZE_ZUG, MAZE_SCHLEICHEN}) {
        scenes[fmt::format("maze {}", static_cast<int>(type))] = [type] {
            return MazeScene::createSceneWithType(
                type, [] {}, 1);
        };
    }
    return scenes;
}

/// From the tap to the first picture, saving into memory and without title pictures. The slowest scene is judged.
void openScene(benchmark::State& state)
{
    Player player;
    const auto scenes = allScenes();
    std::map<std::string, std::vector<double>> samples;
    for ([[maybe_unused]] auto round : state) {
        for (const auto& [name, createOne] : scenes) {
            init_new_game();
            Player::fillGangs();
            samples[name].push_back(millisecondsOf([&player, &createOne = createOne] {
                player.push(createOne());
                player.look();
            }));
            player.closeScene();
        }
    }
    const auto slowest = std::ranges::max_element(samples, {}, [](const auto& entry) { return median(entry.second); });
    judge(state, median(slowest->second), 16, fmt::format("ms ({})", slowest->first));
}
BENCHMARK(openScene)->Iterations(15)->Unit(benchmark::kMillisecond);

/// From the tap on a building of the city's map to the first picture of its information window, which reads the page
/// of the frames that it shows, for each kind of building. The slowest is judged.
void openBuildingInfo(benchmark::State& state)
{
    Player player;
    player.push(create<City>());
    player.tap("Map");
    std::map<int, std::vector<double>> samples;
    for ([[maybe_unused]] auto round : state) {
        for (auto kind = BuildingKind::CarDealer; kind <= BuildingKind::Airport;
             kind = kindOf(firstBuilding(kind) + 10)) {
            samples[firstBuilding(kind)].push_back(millisecondsOf([&player, kind] {
                player.tapBuilding(firstBuilding(kind));
                player.look();
            }));
            player.tapOk();
        }
    }
    const auto slowest = std::ranges::max_element(samples, {}, [](const auto& entry) { return median(entry.second); });
    judge(state, median(slowest->second), 16, fmt::format("ms (building {})", slowest->first));
}
BENCHMARK(openBuildingInfo)->Iterations(15)->Unit(benchmark::kMillisecond);

/// Each turn leads from the hub through the city and a building to the hand-over.
void playTurn(Player& player, BuildingKind kind)
{
    player.look();
    player.tapPicture("mainMenu2e.png");
    player.steer();
    player.wait(0.5);
    player.look();

    haus = firstBuilding(kind);
    player.push(createBuildingScene(kind));
    player.look();
    player.tapAnywhere();
    player.look();
    player.closeScene();

    director().replaceScene(createScene<NextMonthScene>());
    player.waitUntil([&] {
        if (player.offers("Ok")) {
            player.look();
            player.tapOk();
        }
        return Driver::find<MainMenuScene>() != nullptr;
    });
    player.machine.sounds = {};
    player.machine.recorder.calls = {};
}

double heapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// The first ten months see every kind of building and fill the caches; the hundred after them must add nothing.
void heapOverHundredMonths(benchmark::State& state)
{
    constexpr int kinds = 18;
    Player player;
    gGamestate->titleMode = TitleMode::Always;
    player.restart();

    int turn = 0;
    const auto heapAfter = [&](int months) {
        for (const int last = turn + months * maxPlayers; turn < last; ++turn)
            playTurn(player, kindOf(firstBuilding(BuildingKind::CarDealer) + turn % kinds * 10));
        return heapMegabytes();
    };
    const double before = state.counters["before"] = heapAfter(10);
    for ([[maybe_unused]] auto round : state) {
        const double after = state.counters["after"] = heapAfter(100);
        judge(state, after - before, 0.5, "MB more");
    }
}
BENCHMARK(heapOverHundredMonths)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace korvash
