/*
 * Starts a second game on a data folder that is already in use and checks that it is refused
 * without harm to the first, and that a leftover lock file which no process holds does not block a
 * new claim.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/folder_lock.h"
#include "growth/inventory/inventory_system.h"
#include "playtest/child_program.h"
#include "playtest/driver.h"
#include "playtest/script.h"

namespace lf::playtest {
namespace {

TEST(DataFolder, ASecondGameSaysSoAndExitsWhileTheFirstPlaysOn) {
    Driver first;
    RunScript(first, "start\ngrant 100003 7\nwait 2");
    const std::string folder = first.Options().Game.Engine.DataFolder;

    // Twice, since a refused game must not take the first one's claim away with it.
    for (int attempt = 0; attempt < 2; ++attempt) {
        ChildProgram second("lanternfall", {"--data-dir", folder});
        ASSERT_EQ(second.ReadLine(), "lanternfall: the game is already running on the data folder " + folder);
        EXPECT_EQ(second.WaitForExit(), EXIT_FAILURE);
    }

    // After the restart, the 7 items granted above have to come from the data folder, so the
    // refused games left it intact.
    RunScript(first, "restart\nstart");
    EXPECT_EQ(InventorySystem::Instance().GetItem(100003).Quantity().Value(), 7);
    EXPECT_THAT(first.Errors(), testing::IsEmpty());
}

TEST(DataFolder, AGameKilledJustAsItMadeItsLockFileKeepsNobodyOut) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "running.lock").close();
    EXPECT_NO_THROW(FolderLock{folder.Path()});
}

}  // namespace
}  // namespace lf::playtest
