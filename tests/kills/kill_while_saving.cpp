// Kills a process that is saving in a loop, again and again, and checks each time that the file holds the last game
// that was reported saved or the one after it.

#include "app/game_application.h"
#include "core/game.h"
#include "core/game_format.h"
#include "core/gamestate.h"
#include "engine/director.h"
#include "support/headless.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace korvash {
namespace {

// Parent and child share a save folder and a pipe. `run` saves game 0, then in each round forks a
// child that saves ascending numbers and reports them through the pipe until it is killed. The
// parent rebuilds the last reported game and its successor as text and compares both with what it
// loads from the file. The number travels in the gangs' `geld`, which tells the next round where
// to go on.
class MachineWithDisk : public Headless {
public:
    explicit MachineWithDisk(const std::filesystem::path& saves) : saves(saves / "") { create_directories(saves); }
    std::string writableDirectory() const override { return saves; }

private:
    std::string saves;
};

/// Games that follow one another differ in length, so that a mixture of two would show.
void setUpGame(int number)
{
    anzahl_spieler = maxPlayers;
    for (bandentyp& player : playingGangs()) {
        player.geld = number;
        // Stays within 1 to `maxMembers`, whatever the number.
        player.anzahl = 1 + number % maxMembers;
    }
}

std::optional<std::string> textOfGame(int number)
{
    setUpGame(number);
    return gameToText();
}

[[noreturn]] void saveForever(int number, int reports)
{
    for (;; ++number) {
        setUpGame(number);
        // The report follows the save, so a kill between the two leaves the file one game ahead of
        // the last report.
        if (!autosave() || write(reports, &number, sizeof number) < 0)
            std::_Exit(EXIT_FAILURE);
    }
}

/// Returns the number of the last game that the process reported saved.
int killWhileSaving(int lastSaved, std::chrono::microseconds lifetime)
{
    std::array<int, 2> reports{};
    const pid_t saver = pipe(reports.data()) == 0 ? fork() : -1;
    if (saver < 0)
        throw std::runtime_error("cannot start a process");
    if (saver == 0)
        saveForever(lastSaved + 1, reports[1]);

    // With this end still open in the parent, the reading loop below would wait forever instead of
    // meeting the end of the pipe.
    close(reports[1]);
    std::this_thread::sleep_for(lifetime);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw std::runtime_error("saving failed before the process was killed");

    // Reports outlive the child in the pipe. After game 7, reports of 8 and 9 give 9; with none, 7
    // is returned.
    for (int number = 0; read(reports[0], &number, sizeof number) == sizeof number;)
        lastSaved = number;
    close(reports[0]);
    return lastSaved;
}

void run(int kills, const std::filesystem::path& folder)
{
    MachineWithDisk machine(folder);
    Director engine(machine);
    GameApplication().prepare();
    setUpGame(0);
    if (!autosave())
        throw std::runtime_error("cannot save in " + folder.string());

    std::random_device chance;
    std::uniform_int_distribution microseconds(0, 30'000);
    int saved = 0;
    int heldNewGame = 0;
    for (int round = 1; round <= kills; ++round) {
        const int reported = killWhileSaving(saved, std::chrono::microseconds(microseconds(chance)));
        // Both texts are made before loading, since `textOfGame` overwrites the game in memory.
        const auto oldGame = textOfGame(reported);
        const auto newGame = textOfGame(reported + 1);

        if (!gGamestate->savestate->readCurrentGame(currentGameFile))
            throw std::runtime_error(fmt::format("kill {} left a file that cannot be loaded", round));
        const auto loaded = gameToText();
        if (loaded != oldGame && loaded != newGame)
            throw std::runtime_error(fmt::format("kill {} left neither the old game nor the new one", round));

        heldNewGame += loaded == newGame;
        // If the file is one ahead of the reports, counting goes on from the file's game, which a
        // child killed before its first save leaves in place.
        saved = gang().geld;
    }
    fmt::print("{} kills during {} saves: the file held the old game {} times and the new one {} times\n", kills, saved,
               kills - heldNewGame, heldNewGame);
}

} // namespace
} // namespace korvash

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::runtime_error("usage: korvash_kills KILLS FOLDER");
    korvash::run(std::stoi(argv[1]), argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
