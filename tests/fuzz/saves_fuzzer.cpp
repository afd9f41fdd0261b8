// A libFuzzer target: launches the game on two files of any content, and plays a little of whatever it accepts.
// An input is the text of the settings, a zero byte, and the text of a game.

#include "buildings/entrance.h"
#include "core/game.h"
#include "core/game_format.h"
#include "core/gamestate.h"
#include "core/scrambling.h"
#include "core/settings_format.h"
#include "support/driver.h"
#include "turn/city.h"
#include "turn/main_menu_scene.h"
#include "turn/next_month_scene.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>

// Supplied by libFuzzer; it makes its usual blind changes in place and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace korvash {
namespace {

// One driver serves every input of the run, so play has to clear whatever an earlier input left
// behind.
Driver& driver()
{
    static Driver instance;
    return instance;
}

/// Breaking a promise ends the run as a crash does, so that libFuzzer keeps the input.
void require(bool kept, const char* promise)
{
    if (!kept)
        throw std::logic_error(promise);
}

// The choices must not be empty, as the remainder would divide by zero. The result refers into
// them, so they have to outlive its use.
const auto& pick(const auto& choices, std::mt19937& chance)
{
    return choices[chance() % std::size(choices)];
}

// Making inputs. Blind changes to the bytes hardly ever get past the parser, so most changes swap whole values.

const std::string& soundInput()
{
    // Built once, from a new game with two gangs that have money. This overwrites the global game
    // state, which play sets up again from its own files.
    static const std::string input = [] {
        driver().startBare();
        anzahl_spieler = 2;
        for (bandentyp& player : playingGangs()) {
            player.anzahl = 2;
            player.geld = player.kredit = player.kapital = player.lgeld = 5000;
            player.hotel = 130;
        }
        gGamestate->savestate->slot[1] = "Slot";
        return settingsToText(*gGamestate->savestate) + '\0' + gameToText().value();
    }();
    return input;
}

// Each kind has the same chance: 0 to 12, 0 to 45, 100 to 279, or a limit. The limits include both
// ends of int, where sums overflow soonest.
std::string anyNumber(std::mt19937& chance)
{
    static constexpr std::array limits{INT_MIN, -1'000'000, -1, 0, 99, 1'000'000, 999'999'999, INT_MAX - 1, INT_MAX};
    switch (chance() % 4) {
    case 0: return std::to_string(chance() % 13);        // counts, months and rows of tables
    case 1: return std::to_string(chance() % 46);        // cells
    case 2: return std::to_string(100 + chance() % 180); // buildings
    default: return std::to_string(pick(limits, chance));
    }
}

std::string anyString(std::mt19937& chance)
{
    // Placeholders, escapes and broken UTF-8 go in as they are. The last piece is the start of a
    // character whose third byte is missing.
    static constexpr std::array pieces{"W", " ", "{}", "{", "%s%n", "\\n", "\\u0000", "ä", "😀", "\xff", "\xe2\x82"};
    static constexpr std::array lengths{0, 1, 2, 20, 2000};
    std::string text;
    for (int left = pick(lengths, chance); left > 0; --left)
        text += pick(pieces, chance);
    return '"' + text + '"';
}

// Takes the first key after a random place and replaces its value by one of the same kind, so the
// text mostly still parses. In "geld": 5000, the value starts three characters after the closing
// quote and ends before the comma. If no key follows, nothing changes. Nested objects are left
// alone, and the text must not be empty.
void swapValue(std::string& text, std::mt19937& chance)
{
    const std::size_t keyEnd = text.find("\": ", chance() % text.size());
    if (keyEnd == std::string::npos)
        return;
    const std::size_t start = keyEnd + 3;
    const std::size_t length = text.find_first_of(",\n", start) - start;
    if (text[start] != '{')
        text.replace(start, length, text[start] == '"' ? anyString(chance) : anyNumber(chance));
}

// Playing them.

void lookAtPage(bool paints)
{
    require(gameToText().has_value(), "a game that was loaded can always be saved");
    DrawList list;
    list.reset(driver().machine.screen.size);
    director().runningScene()->render(list, {});
    if (paints)
        driver().machine.paint(list);
}

// A page without buttons gets two seconds to move on, and that counts as a tap, so the loop ends
// on any page.
void tapAround(int taps)
{
    for (; taps > 0; --taps) {
        if (const auto buttons = driver().buttons(); buttons.empty())
            driver().wait(2);
        else
            driver().tap(*pick(buttons, driver().machine.generator));
        lookAtPage(false);
    }
}

class Tour {
public:
    explicit Tour(bool paints) : paints(paints) {}

    void visitAll() const
    {
        for (const Picture picture : {Overview, GangWar}) {
            if (chooseOnHub(picture))
                tapAround(4);
        }
        for (const bool saves : {false, true}) {
            if (chooseOnHub(Options))
                useSlot(saves);
        }
        open([] { return createScene<NextMonthScene>(); });
        tapAround(8);
        open([] { return create<City>(); });
        tapAround(3);
        open(anyBuilding);
        tapAround(6);
    }

private:
    // The numbers are part of the picture's file name, as in mainMenu1d.png.
    enum Picture { Overview = 1, GangWar = 3, Options = 5 };

    static std::shared_ptr<Scene> anyBuilding()
    {
        // Draws cells of the map until one holds a building.
        do
            haus = pick(pick(mapType, driver().machine.generator), driver().machine.generator);
        while (!isBuildingCode(haus));
        return createBuildingScene(kindOf(haus));
    }

    /// Every stop starts from the game as it was loaded.
    void open(const std::function<std::shared_ptr<Scene>()>& createStop) const
    {
        // The old pages go first, down to an empty scene, so that none of them is left when the
        // game underneath is replaced. The stop is passed as a function because it may be created
        // only after the game has been loaded again.
        while (!driver().hasLeft()) {
            director().popScene();
            driver().frame();
        }
        director().replaceScene(create<Scene>());
        require(gameFromText(game) && gameToText() == game, "a saved game loads as it was");
        driver().push(createStop());
        lookAtPage(paints);
    }

    /// False if the gang is in prison, at work or on holiday, or the rating prompt is in the way.
    bool chooseOnHub(Picture picture) const
    {
        open([] { return createScene<MainMenuScene>(MAINMENU_NORMAL); });
        if (gang().knast != 0 || gang().arbeit != 0 || gang().urlaub != 0 || Driver::find<Window>()) {
            tapAround(1);
            return false;
        }
        driver().tapPicture(fmt::format("mainMenu{}{}.png", int{picture}, spr("d", "e")));
        lookAtPage(paints);
        return true;
    }

    void useSlot(bool saves) const
    {
        driver().tap(saves ? spr("Spielstand speichern", "Save game") : spr("Spielstand laden", "Load game"));
        driver().wait(0.5);
        lookAtPage(paints);
        tapAround(3);
    }

    const bool paints;
    // Taken when the tour is built, so the input must have been launched by then.
    const std::string game = gameToText().value();
};

void play(const std::string& input)
{
    Headless& machine = driver().machine;
    const std::size_t hash = std::hash<std::string>{}(input);
    // Seeding from the input makes the same input play the same way again, which a saved crash
    // depends on.
    machine.generator.seed(hash);
    machine.sounds.clear();
    machine.recorder.calls.clear();

    const std::string folder = machine.writableDirectory();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    // Without a zero byte, split is the size of the input: all of it becomes the settings and the
    // game is empty.
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::string game = input.substr(std::min(split + 1, input.size()));
    std::ofstream(folder + settingsFile) << scramble(input.substr(0, split));
    std::ofstream(folder + currentGameFile) << scramble(game);
    // The same game goes into slot 1, so that the tour finds something to load there.
    std::ofstream(folder + slotFile(1)) << scramble(game);

    driver().launch();
    lookAtPage(false);
    // Painting takes longer than all the rest, so only some inputs get it.
    if (Driver::find<MainMenuScene>())
        Tour(hash % 16 == 0).visitAll();
}

} // namespace
} // namespace korvash

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    using namespace korvash;
    std::mt19937 chance(seed);
    if (chance() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    // An input shorter than half the sound one has little left to swap, so it starts over, as does
    // one in sixteen of the others. This also keeps text from being empty for swapValue.
    const bool startsOver = size < soundInput().size() / 2 || chance() % 16 == 0;
    std::string text = startsOver ? soundInput() : std::string(data, data + size);
    for (auto swaps = 1 + chance() % 4; swaps > 0; --swaps)
        swapValue(text, chance);

    // Swaps can make the text longer, and data has room for maxSize bytes and no more.
    text.resize(std::min(text.size(), maxSize));
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    korvash::play({data, data + size});
    return 0;
}
