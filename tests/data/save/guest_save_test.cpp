/*
 * Drives SaveManager through complete runs of a guest and checks what the save on disk holds after
 * writes, loads, listeners or cloud calls fail. A test queues values with Save or TrySet, then
 * ends the run with Crash, which makes file steps fail, or with Start, which quits normally first.
 * Whatever the next Start loads must come from the file, because the engine that held the values
 * in memory is gone. Fault injectors pick the file step that breaks, and the fake cloud's Failures
 * table picks the call that does.
 */
#include "contracts/inventory_events.h"
#include "data/save/auth_save_file.h"
#include "data/save/save_cipher.h"
#include "data/save/save_utils.h"
#include "data/save/store_fixture.h"
#include "engine/platform/application.h"

namespace lf {
namespace {

using enum ELoginType;
using testing::ElementsAre;

class GuestSaveTest : public StoreFixture {
protected:
    // The fresh folder holds no save, so the first load reports NoSave, and each test begins with
    // a running engine that may write.
    GuestSaveTest() { EXPECT_EQ(Start(Guest).Result, ELoadResult::NoSave); }
};

TEST_F(GuestSaveTest, APendingValueOfAnotherTypeDoesNotHideTheSavedOne) {
    // Nothing is pending yet, so there is nothing to write and TrySave answers false.
    EXPECT_FALSE(Await(SaveManager::TrySave()));
    EXPECT_TRUE(Save({{"a", 1}}));
    SaveManager::TrySet("a", true);
    // An empty option is refused, and the bool set before it stays pending.
    EXPECT_FALSE(SaveManager::TrySet("a", IOption<int>()));
    // The saved int and the pending bool share one key. A read takes the one that fits the asked
    // type: 1 as int, true as bool, nothing as DateTime.
    EXPECT_EQ(Get("a"), 1);
    EXPECT_EQ(SaveManager::Get<bool>("a"), true);
    EXPECT_EQ(SaveManager::Get<DateTime>("a"), std::nullopt);
}

TEST_F(GuestSaveTest, EveryFailingStepLeavesTheWholeOldOrTheWholeNewSave) {
    using enum EFileStep;
    for (const EFileStep failing : {Create, Write, Sync, Rename, SyncFolder}) {
        SCOPED_TRACE(static_cast<int>(failing));
        ASSERT_TRUE(Save({{"a", 1}, {"b", 1}}));
        // The injector stays in place for both saves below, so the second attempt meets the same
        // fault.
        Files::SetFaultInjector([failing](EFileStep step, std::string_view) { return step == failing; });
        EXPECT_FALSE(Save({{"a", 2}, {"b", 2}}));
        // Await throws when a task never ends, so this also proves that the first failure left no
        // save hanging.
        EXPECT_FALSE(Save({{"a", 2}})) << "A failed save must not block the next";
        // Replaces the injector with one that fails everything, so the 2s still pending cannot
        // reach the file while quitting.
        Crash();

        ASSERT_EQ(Start(Guest).Result, ELoadResult::Success);
        // Up to Rename the old file is still in place and gives 1. When SyncFolder fails, the
        // rename has already happened, so the new file gives 2.
        EXPECT_EQ(Get("a"), failing == SyncFolder ? 2 : 1);
        // One key at 1 and the other at 2 would mean that a mixed file was loaded.
        EXPECT_EQ(Get("b"), Get("a"));
    }
}

TEST_F(GuestSaveTest, ADamagedFileIsAnErrorAndIsKept) {
    Save({{"a", 1}});
    const std::string good = Files::Read(save_files::Guest).value();
    const std::string text = SaveCipher::Default().Open(good);
    EXPECT_NE(SaveCipher::Default().Seal(text), good) << "Each write needs a fresh nonce";

    // The first is sealed with the wrong password. The second is sealed correctly but holds a
    // string where b needs an int, and it must cost the whole file, including the valid a.
    std::vector<std::string> damages{
        SaveCipher("another password").Seal(text),
        SaveCipher::Default().Seal(R"({"a":{"__type":"int","value":1},"b":{"__type":"int","value":"x"}})")};
    // Every sixth position gives two damages: the file cut off before byte i, which is empty for i
    // = 0, and the full file with one bit of byte i flipped.
    for (std::size_t i = 0; i < good.size(); i += 6) {
        damages.push_back(good.substr(0, i));
        damages.emplace_back(good)[i] ^= 0x10;
    }
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(Files::Replace(save_files::Guest, damaged));
        // Quitting normally could write a save over the damaged file before it is loaded.
        Crash();
        const auto loaded = Start(Guest);
        ASSERT_EQ(loaded.Result, ELoadResult::ErrorSerialization);
        EXPECT_THAT(loaded.Text, testing::HasSubstr(save_files::Guest));
        EXPECT_EQ(Get("a"), std::nullopt);
        EXPECT_EQ(Files::Read("SaveFile.es3.damaged"), damaged);
        // Removed so that the next round cannot pass on the copy left by this one.
        ASSERT_TRUE(Files::Delete("SaveFile.es3.damaged"));
    }
}

TEST_F(GuestSaveTest, NothingIsWrittenAfterAFailedLoad) {
    Save({{"a", 1}});
    Quit();
    // Built by hand because Start loads at once, and the injector has to go in between the new
    // engine and the load.
    engine = std::make_unique<Engine>(EngineOptions{.DataFolder = devices[0].Path()});
    Files::SetFaultInjector([](EFileStep, std::string_view) { return true; });
    ASSERT_TRUE(Await(SaveManager::StartLoadProcess({.LoginType = Guest})).IsError());
    // Files work again from here, so the refusal below comes from the failed load and not from the
    // disk.
    Files::SetFaultInjector({});

    EXPECT_FALSE(Save({{"a", 0}}));
    // Pausing writes what is pending in a healthy run. Here it must not, or the 0 would replace
    // the player's 1.
    Application::SetPaused(true);
    Start(Guest);
    EXPECT_EQ(Get("a"), 1);
}

TEST_F(GuestSaveTest, PauseAndQuitWriteAtOnceWithWhatIsStillWaiting) {
    ReactiveMap<int, int> map;
    Subscription binding = SaveUtils::OverwriteAndObserve(map, "map");
    map.Set(1, 10);
    // No frame has passed since the map changed, so its write is still waiting and the pause has
    // to bring it forward.
    Application::SetPaused(true);
    binding.Dispose();
    // Crash lets nothing more be written, so the map found next was stored by the pause.
    Crash();
    Start(Guest);
    EXPECT_EQ((SaveManager::Get<std::map<int, int>>("map")), (std::map<int, int>{{1, 10}}));

    // Sets a value while the application is already quitting. The Start below quits normally, so
    // the final write has to come after these listeners.
    const auto lastWords = Application::OnQuitting().Subscribe([] { SaveManager::TrySet("a", 2); });
    Await(SaveManager::SendLoadingEvents(ELoadResult::Success));
    Start(Guest);
    EXPECT_EQ(Get("a"), 2);
}

TEST_F(GuestSaveTest, ASceneChangeDropsNoWriteThatWaitsForItsFrame) {
    const auto stored = [] { return SaveManager::Get<std::map<int, int>>("map").value(); };
    ReactiveMap<int, int> map;
    Subscription binding = SaveUtils::OverwriteAndObserve(map, "map");
    map.Set(1, 10);
    // Hiding the manager's object must store the waiting map at once, as no frame is stepped
    // before the check.
    SaveManager::Instance().Object().Hide();
    EXPECT_THAT(stored(), ElementsAre(std::pair(1, 10)));

    map.Set(1, 20);
    // Binding again copies stored entries over those in the map. If the waiting 20 were not stored
    // before OnLoaded, the stored 10 would come back.
    const auto rebind =
        EventBus::Listen<SaveManager::OnLoaded>([&] { binding = SaveUtils::OverwriteAndObserve(map, "map"); });
    Await(SaveManager::SendLoadingEvents(ELoadResult::Success));
    EXPECT_EQ(map.At(1), 20);
}

TEST_F(GuestSaveTest, ABurstOfEventsCostsOneSave) {
    int saves = 0;
    SaveManager::Instance().Life().Listen<SaveManager::OnSaveCompleted>([&saves] { ++saves; });
    // Each event restarts the wait. Four events 0.9 s apart give 3.6 s without a save, and the
    // save comes between 0.9 s and 1.1 s after the last one.
    for (int i = 0; i < 4; ++i) {
        SaveManager::TrySet("a", i);
        TriggerEvent(inventory_events::OnUpdatedItem{});
        engine->StepFor(0.9);
    }
    EXPECT_EQ(saves, 0);
    engine->StepFor(0.2);
    EXPECT_EQ(saves, 1);
}

TEST_F(GuestSaveTest, AThrowingListenerDoesNotBlockLaterSaves) {
    auto listener = EventBus::Listen<SaveManager::OnBeforeSaved>([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(Save({{"a", 1}}), std::runtime_error);
    listener.Dispose();
    // Adds no value, yet succeeds: the 1 set before the throw is still pending.
    EXPECT_TRUE(Save({}));
}

TEST_F(GuestSaveTest, ADeletedKeyStaysAwayEvenIfTheCloudNeverHadIt) {
    Save({{"a", 1}, {"b", 1}});
    // A timeout leaves open whether the cloud still has the key, so a stays in the save. NotFound
    // means that it is gone there, which counts as success, so b is removed.
    cloud->Failures["DeleteValue"] = NetError::Timeout();
    EXPECT_EQ(Await(SaveManager::TryDelete("a")), NetError::Timeout());
    cloud->Failures["DeleteValue"] = NetError::Ugs::NotFound();
    EXPECT_EQ(Await(SaveManager::TryDelete("b")), std::nullopt);
    // With writes blocked on quitting, the removal of b must already be in the file when TryDelete
    // ends.
    Crash();
    Start(Guest);
    EXPECT_EQ(Get("a"), 1);
    EXPECT_EQ(Get("b"), std::nullopt);
}

TEST_F(GuestSaveTest, TheFileGoesOnlyOnceTheAccountHas) {
    Save({{"a", 1}});
    cloud->Failures["DeleteAll"] = NetError::NoInternet();
    Await(SaveManager::TryDeleteAccount());
    EXPECT_TRUE(Files::Exists(save_files::Guest));
    // After the failed deletion the account goes on as before, so saving must still work.
    EXPECT_TRUE(Save({{"a", 2}}));

    cloud->Failures.clear();
    Await(SaveManager::TryDeleteAccount());
    // The game quits next: a save waits for good and writes nothing.
    SaveManager::TrySet("a", 3);
    const Task<bool> late = SaveManager::TrySave();
    engine->StepFor(1);
    EXPECT_TRUE(late.IsRunning());
    EXPECT_FALSE(Files::Exists(save_files::Guest));
    EXPECT_THAT(notices, ElementsAre(1100051, 1100047));
    // This Start quits the old run normally with a still pending, and even that must not bring the
    // file back.
    EXPECT_EQ(Start(Guest).Result, ELoadResult::NoSave);
}

TEST_F(GuestSaveTest, TheSignInRecordSurvivesAFailedWriteAndIsAbsentWhenDamaged) {
    const AuthSave record{Guest, "name", "secret"};
    AuthSaveFile::Save(record);
    // Fails while the new record is being written, so the old one must still be readable
    // afterwards.
    Files::SetFaultInjector([](EFileStep step, std::string_view) { return step == EFileStep::Write; });
    EXPECT_THROW(AuthSaveFile::Save({Google}), std::runtime_error);
    Files::SetFaultInjector({});
    EXPECT_EQ(AuthSaveFile::LoadData(), record);

    ASSERT_TRUE(Files::Replace(save_files::SignIn, "rubbish"));
    // A damaged record reads as absent through TryLoadData, while LoadData throws.
    EXPECT_EQ(AuthSaveFile::TryLoadData(), std::nullopt);
    EXPECT_THROW(AuthSaveFile::LoadData(), std::runtime_error);
}

}  // namespace
}  // namespace lf
