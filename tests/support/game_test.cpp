/*
 * Helpers with which tests set up a gang, ask what the host was told and measure the page. The
 * driver calls beforeTap() ahead of each tap, and TearDown() calls it once more, so the page on
 * which a test ends is pictured too.
 */
#include "support/game_test.h"

#include "core/host_bridge.h"
#include "ui/input.h"
#include "ui/utils.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace korvash {

void GameTest::setMembers(int count)
{
    gang().anzahl = count;
    // A count of 3 fills places 2 and 3; a count of 1 copies nobody.
    for (int member = 2; member <= count; ++member) {
        gang().mitglied[member] = gang().leader();
        gang().mitglied[member].name = fmt::format("Member {}", member);
    }
}

bool GameTest::earned(Achievement achievement) const
{
    const std::string id = achievementId(achievement);
    // Matches the whole call, so an increment by another amount than 1 does not count.
    return std::ranges::any_of(machine.recorder.calls, [&](const std::string& call) {
        return call == "unlockAchievement " + id || call == "incrementAchievement " + id + " 1";
    });
}

float GameTest::heightOf(std::string_view line) const
{
    // Its shadow stands a little lower.
    float top = -1;
    for (const Label* label : findAll<Label>()) {
        if (label->text().starts_with(line))
            top = std::max(top, boxOnScreen(*label).top());
    }
    if (top < 0)
        throw std::runtime_error(fmt::format("no line starts with \"{}\"", line));
    // Turns the engine's upward y round: on a screen 640 high, a top edge at 600 with a scale of 2
    // gives 20.
    return (machine.screen.size.height - top) / uiScale();
}

std::vector<std::string> GameTest::textsUnderKeypad()
{
    const Input& keypad = *find<Input>();
    std::vector<std::string> covered;
    for (const Label* label : findAll<Label>()) {
        if (!label->isWithin(keypad) && boxOnScreen(*label).intersects(boxOnScreen(keypad)))
            covered.push_back(label->text());
    }
    return covered;
}

void GameTest::TearDown()
{
    EXPECT_THAT(machine.rolls, testing::IsEmpty()) << "scripted rolls that were never drawn";
    beforeTap();
}

void GameTest::beforeTap()
{
    if (pagesFolder.empty() || !director().runningScene())
        return;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}-{:02}.png", test.test_suite_name(), test.name(), ++pagesWritten);
    // Names of parameterised tests contain slashes, which would be taken for folders.
    std::ranges::replace(name, '/', '_');
    screenshot(pagesFolder + '/' + name);
}

} // namespace korvash
