/*
 * Exercises saving and loading against a simulated cloud, a local backup and more than one device.
 * Values are set, sent or held back by an injected failure, and then the game is started again to
 * see which copy wins. The second argument of Start chooses the device, and a device without the
 * backup shows what really reached the cloud. Failures stay in force until they are cleared, so
 * tests remove them before expecting a call to succeed.
 */
#include "contracts/inventory_events.h"
#include "data/save/auth_save_file.h"
#include "data/save/store_fixture.h"
#include "engine/platform/application.h"

namespace lf {
namespace {

using enum ELoginType;
using testing::ElementsAre;
using testing::Key;

class CloudSaveTest : public StoreFixture {
protected:
    CloudSaveTest() {
        EXPECT_EQ(Start(Google).Result, ELoadResult::Success);
        Save({{"a", 1}, {"b", 1}});
    }

    // The upload times out, yet the save counts as successful because the backup holds it.
    // Clearing the failure lets the next save reach the cloud.
    void SaveOnlyToTheBackup(int a) {
        cloud->Failures["SetValues"] = NetError::Timeout();
        EXPECT_TRUE(Save({{"a", a}}));
        cloud->Failures.clear();
    }
};

TEST_F(CloudSaveTest, SendsWhatChangedAndWhatDidNotArrive) {
    SaveOnlyToTheBackup(2);
    EXPECT_TRUE(Save({{"BestStage", 305}}));
    // The batch carries the new key and the unsent a, but not b, which had already arrived.
    // Uppercase sorts before lowercase, so BestStage comes first.
    EXPECT_THAT(cloud->Batches.back(), ElementsAre(Key("BestStage"), Key("a"), Key("save_stamp")));
    EXPECT_EQ(cloud->Batches.back().at("a"), R"({"__type":"int","value":2})");
    EXPECT_EQ(cloud->Uploaded, R"({"BestStage":305,"a":2,"b":1})");
    EXPECT_THAT(cloud->Reports, ElementsAre(testing::Field(&TrackingDataDTO::BestStage, 305)));
}

TEST_F(CloudSaveTest, SavesFollowOneAnotherAndACancelledOneLosesNothing) {
    SaveManager::TrySet("a", 2);
    auto first = SaveManager::TrySave();
    SaveManager::TrySet("c", 1);
    auto second = SaveManager::TrySave();
    engine->StepFor(0.2);
    // The first save is cancelled after the second was requested. Its change to a must then travel
    // with c in the second batch.
    first.Cancel();
    EXPECT_TRUE(Await(std::move(second)));
    EXPECT_THAT(cloud->Batches.back(), ElementsAre(Key("a"), Key("c"), Key("save_stamp")));
}

TEST_F(CloudSaveTest, ASaveOutlivesItsScene) {
    SaveManager::TrySet("a", 2);
    TriggerEvent(inventory_events::OnUpdatedItem{});
    engine->StepFor(1.2);
    // No save is called for here: the item event has to lead to one, and it must reach the cloud
    // although the manager's object is destroyed.
    SaveManager::Instance().Object().Destroy();
    engine->StepFor(1);
    Start(Google, 1);
    EXPECT_EQ(Get("a"), 2);
}

TEST_F(CloudSaveTest, ProgressInTheBackupSurvivesRestartsUntilTheCloudHasIt) {
    Start(Google, 1);
    SaveOnlyToTheBackup(2);
    // Two rounds show that loading the backup does not use it up. Saving c then sends a along with
    // it, and device 0 can read it.
    for (int i = 0; i < 2; ++i) {
        Crash();
        Start(Google, 1);
        EXPECT_EQ(Get("a"), 2);
    }
    Save({{"c", 1}});
    Start(Google, 0);
    EXPECT_EQ(Get("a"), 2);
}

TEST_F(CloudSaveTest, WhatAPauseWroteIsKeptAndStillSent) {
    SaveManager::TrySet("a", 2);
    Application::SetPaused(true);
    // The crash follows the pause at once, so the value must already be on the device. The second
    // half lets two seconds pass and looks from another device, where only the cloud can supply
    // the 3.
    Crash();
    Start(Google);
    EXPECT_EQ(Get("a"), 2);

    SaveManager::TrySet("a", 3);
    Application::SetPaused(true);
    engine->StepFor(2);
    Start(Google, 1);
    EXPECT_EQ(Get("a"), 3);
}

TEST_F(CloudSaveTest, TheBackupIsNotForAnotherPlayerAndWaitsForItsOwn) {
    SaveOnlyToTheBackup(2);
    // The id holds path characters, and the two players' backups must still stay apart. The
    // guest's move in between must not disturb either of them.
    cloud->Player = "../second";
    Start(Google);
    EXPECT_EQ(Get("a"), std::nullopt);
    SaveOnlyToTheBackup(7);

    cloud->Player = "guest";
    Start(Guest);
    Await(SaveManager::TrySaveGuestToGoogle());

    for (const auto& [player, unsent] : {std::pair{"first", 2}, {"../second", 7}}) {
        cloud->Player = player;
        Start(Google);
        EXPECT_EQ(Get("a"), unsent);
    }
}

TEST_F(CloudSaveTest, TheBackupYieldsOnceAnotherDeviceHasSaved) {
    SaveOnlyToTheBackup(2);
    Start(Google, 1);
    Start(Google, 0);
    EXPECT_EQ(Get("a"), 2) << "The other device has only looked";

    // Merely starting on device 1 left the backup valid. An actual save there makes the cloud
    // newer, so device 0 must give up its 2 for the 3.
    Start(Google, 1);
    Save({{"a", 3}});
    Start(Google, 0);
    EXPECT_EQ(Get("a"), 3);
}

TEST_F(CloudSaveTest, AnOutdatedOrUnreadableBackupYieldsToTheCloud) {
    // With writing blocked, the new value reaches the cloud while the backup stays behind, so the
    // next start must prefer the cloud.
    Files::SetFaultInjector([](EFileStep step, std::string_view) { return step == EFileStep::Write; });
    EXPECT_TRUE(Save({{"a", 2}}));
    Start(Google);
    EXPECT_EQ(Get("a"), 2);

    ASSERT_TRUE(Files::Replace(save_files::Backup, "rubbish"));
    Crash();
    EXPECT_EQ(Start(Google).Result, ELoadResult::Success);
    EXPECT_EQ(Get("a"), 2);
    EXPECT_EQ(Files::Read("bak.es3.damaged"), "rubbish");
}

TEST_F(CloudSaveTest, AFailedLoadRaisesNothingAndHarmsNothing) {
    SaveOnlyToTheBackup(2);
    cloud->Failures["GetValues"] = NetError::NoInternet();
    const auto offline = Start(Google);
    EXPECT_EQ(offline.Result, ELoadResult::ErrorNet);
    EXPECT_EQ(offline.Text, "1000:NoInternet");
    const auto listener = EventBus::Listen<SaveManager::OnLoaded>([] { ADD_FAILURE(); });
    Await(SaveManager::SendLoadingEvents(offline.Result));
    // After a failed load a save is refused, so the 0 replaces neither the cloud's value nor the
    // unsent 2.
    EXPECT_FALSE(Save({{"a", 0}}));

    cloud->Failures.clear();
    Start(Google);
    EXPECT_EQ(Get("a"), 2);

    // One unreadable value fails the whole load, and even the readable a is not handed out.
    cloud->Saves["first"]["b"] = "nonsense";
    const auto garbled = Start(Google, 1);
    EXPECT_EQ(garbled.Result, ELoadResult::ErrorSerialization);
    EXPECT_THAT(garbled.Text, testing::StartsWith("해당 키(b)의 직렬화를 푸는데 실패했습니다.\nValue: nonsense\n"));
    EXPECT_EQ(Get("a"), std::nullopt);
}

TEST_F(CloudSaveTest, ReportsProgressEveryMinuteUntilTheSessionIsTakenOver) {
    SaveManager::TrySet("BestStage", 305);
    Await(SaveManager::SendLoadingEvents(ELoadResult::Success));
    engine->StepFor(62, 0.25f);
    EXPECT_EQ(cloud->Reports.size(), 2U);

    cloud->Failures = {{"LoggingValues", NetError::Ugs::InvalidSession()},
                       {"SetValues", NetError::Ugs::InvalidSession()}};
    // At least two more reports would fall due in 130 seconds. Two notices in all, with the
    // refused save included, mean that they do not go on each minute.
    engine->StepFor(130, 0.25f);
    EXPECT_FALSE(Save({}));
    EXPECT_THAT(notices, ElementsAre(1100053, 1100053));
}

TEST_F(CloudSaveTest, AGuestsWholeSaveMovesToTheLinkedAccount) {
    cloud->Player = "guest";
    Start(Guest);
    Save({{"c", 5}});
    // The restart leaves c as loaded data and not as a fresh change, so the move must send the
    // whole save and not just what is pending.
    Start(Guest);
    cloud->Failures["SetValues"] = NetError::Timeout();
    EXPECT_FALSE(Await(SaveManager::TrySaveGuestToGoogle())) << "The account does not have the save yet";
    cloud->Failures.clear();
    auto moving = SaveManager::TrySaveGuestToGoogle();
    SaveManager::TrySet("d", 1);
    EXPECT_TRUE(Await(std::move(moving))) << "A change made while the save goes up is no refusal";
    Start(Google, 1);
    EXPECT_EQ(Get("c"), 5);
}

TEST_F(CloudSaveTest, AGuestWhoQuitsWhileLinkingLosesNothing) {
    Start(Guest);
    SaveManager::TrySet("c", 5);
    // The link is cancelled as soon as it starts, while c has not been saved yet.
    SaveManager::TrySaveGuestToGoogle().Cancel();
    Start(Guest);
    EXPECT_EQ(Get("c"), 5);
}

TEST_F(CloudSaveTest, DeletingTheAccountLeavesAllOrNothing) {
    AuthSaveFile::Save({Google});
    // Each step of the deletion fails in turn. Game time stands still during the attempt, and
    // afterwards it must run again and saving must still work.
    for (const char* operation : {"RemoveBestScore", "DeleteAccountUgs"}) {
        cloud->Failures = {{operation, NetError::Timeout()}};
        const auto deletion = SaveManager::TryDeleteAccount();
        EXPECT_EQ(Time::TimeScale(), 0);
        engine->StepFor(2);
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_TRUE(Save({{"a", 2}}));
    }
    cloud->Failures.clear();
    Await(SaveManager::TryDeleteAccount());
    // A change made after the deletion must not bring a file back when the game quits, so the
    // device's folder ends up empty.
    SaveManager::TrySet("a", 3);
    Quit();
    EXPECT_THAT(notices, ElementsAre(1100051, 1100051, 1100047));
    EXPECT_TRUE(std::filesystem::is_empty(devices[0].Path()));
}

}  // namespace
}  // namespace lf
