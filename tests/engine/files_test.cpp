#include "engine/files.h"
#include "support/headless.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace korvash {
namespace {

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

// Another opening of the folder takes the lock as another copy of the game would.
TEST(FolderLock, KeepsEveryOtherHolderOutUntilItGoesAndPutsNothingIntoTheFolder)
{
    const Headless machine;
    const std::string folder = machine.writableDirectory();
    {
        const FolderLock game(folder);
        ASSERT_FALSE(game.heldElsewhere());
        EXPECT_TRUE(FolderLock(folder).heldElsewhere());
        EXPECT_TRUE(FolderLock(folder).heldElsewhere()) << "a copy that was kept out took the lock as it ended";
        // Saving does not wait for the lock that the game itself holds.
        EXPECT_TRUE(replaceFile(folder + "game.json", "February"));
        EXPECT_THAT(namesIn(folder), testing::ElementsAre("game.json"));
    }
    EXPECT_FALSE(FolderLock(folder).heldElsewhere());
}

} // namespace
} // namespace korvash
