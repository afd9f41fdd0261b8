/*
 * Builds the desktop, director and application, launches the first scene and runs the main loop,
 * turning the exceptions caught below into a message on stderr and a failure code.
 */
#include "app/game_application.h"
#include "engine/director.h"
#include "platform/desktop.h"
#include "platform/main_loop.h"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>

int main()
{
    using namespace korvash;
    try {
        Desktop desktop;
        // Declared after the desktop it is given, so it is destroyed first.
        Director director(desktop); // NOLINT(misc-const-correctness): the game changes it through director()
        GameApplication application;
        application.launch();
        runMainLoop(application, desktop);
        return EXIT_SUCCESS;
    } catch (const SavesInUse& error) {
        fmt::print(stderr, "korvash: {}\n", error.what());
        error.show();
        return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "korvash: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
