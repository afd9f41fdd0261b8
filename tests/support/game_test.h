// The fixture of most tests: a driver that stands in a new one-player game.
#pragma once

#include "core/achievement.h"
#include "core/game.h"
#include "core/gamestate.h"
#include "core/grid.h"
#include "support/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace korvash {

inline void PrintTo(Cell cell, std::ostream* out)
{
    *out << cell.column << ',' << cell.row;
}

using testing::HasSubstr;
using testing::Not;

/// A test program that is started with --pages=FOLDER leaves a picture there of every page that is tapped, and of
/// each test's last one.
class GameTest : public testing::Test, public Driver {
public:
    static inline std::string pagesFolder;

protected:
    GameTest() { startBare(); }

    /// Walks into the building with this code.
    template <class Building>
    void enter(int code)
    {
        haus = code;
        push(createScene<Building>());
    }

    /// Gives the current gang this many members, each a copy of its leader under another name.
    static void setMembers(int count);

    /// The host has been told of this achievement.
    bool earned(Achievement achievement) const;

    /// The top edge of the line that starts with this text, in design units from the top of the page.
    float heightOf(std::string_view line) const;
    /// The texts of the page that the keypad lies over.
    static std::vector<std::string> textsUnderKeypad();

    /// Also checks that every scripted roll was drawn.
    void TearDown() override;
    void beforeTap() override;

private:
    int pagesWritten = 0;
};

} // namespace korvash
