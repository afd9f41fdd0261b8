/*
 * Runs the tests once Google Mock has taken out its own flags; "--pages=shots" sets the folder for
 * pages to "shots".
 */
#include "support/game_test.h"

#include <span>
#include <string_view>

int main(int count, char** arguments)
{
    testing::InitGoogleMock(&count, arguments);
    for (const std::string_view argument : std::span(arguments, count)) {
        if (constexpr std::string_view option = "--pages="; argument.starts_with(option))
            korvash::GameTest::pagesFolder = argument.substr(option.size());
    }
    return RUN_ALL_TESTS();
}
