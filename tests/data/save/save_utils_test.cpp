/*
 * Checks how reactive values, lists and maps are tied to keys of the save, and how copies of them
 * are made for storing. A binding first brings stored data into the reactive object, then carries
 * later changes back to the save. Map changes wait for a frame, so the tests compare StoredMap
 * before and after engine->Step to see when a change arrives. Disposing a binding, or destroying
 * the map, settles what becomes of a change that still waits.
 */
#include "data/save/save_utils.h"

#include <gmock/gmock.h>

#include "support/save_fixture.h"

namespace lf {
namespace {

using testing::ElementsAre;
using testing::Pair;
using SaveUtilsTest = SaveFixture;

struct Shrine : ICloneable<Shrine> {
    int Level = 0;
    std::shared_ptr<Shrine> Clone() const override { return std::make_shared<Shrine>(*this); }
};
// Describes Level so that a Shrine can be stored. Altar has no description and is only cloned in
// memory.
BOOST_DESCRIBE_STRUCT(Shrine, (), (Level))

struct Altar : ICloneable<Altar> {
    explicit Altar(int level = 0) : Level(level) {}
    int Level = 0;
    std::shared_ptr<Altar> Clone() const override { return std::make_shared<Altar>(*this); }
};

// Throws if nothing is stored under the key, so a missing map fails the test instead of looking
// empty.
std::map<int, int> StoredMap() { return SaveManager::Get<std::map<int, int>>("map").value(); }

TEST_F(SaveUtilsTest, ValuesAndListsComeBackAfterARestart) {
    // The second run starts from the same defaults, 1 and {0, 0}, and must find them replaced by
    // what the first run stored.
    for (const bool isFirstRun : {true, false}) {
        Reactive<BigWrapper> level(1);
        ReactiveList<int> deck({0, 0});
        Scope scope;
        scope.Add(SaveUtils::GetOrSetAndObserve(level, "level"));
        scope.Add(SaveUtils::GetOrSetAndObserve(deck, "deck"));
        if (isFirstRun) {
            level.Set(BigWrapper(10).Pow(30));
            deck.Set(1, 7);
        }
        EXPECT_EQ(level.Value(), BigWrapper(10).Pow(30));
        EXPECT_THAT(deck.Items(), ElementsAre(0, 7));
        // The second run offers false as the default, but the true stored by the first run wins.
        EXPECT_EQ(SaveUtils::GetOrSet("first", isFirstRun), true);
        Restart();
    }
}

TEST_F(SaveUtilsTest, AMapIsMergedAndWrittenAFrameAfterItsLastChange) {
    SaveManager::TrySet("map", std::map<int, int>{{1, 10}});
    ReactiveMap<int, int> map;
    map.Set(1, 0);
    map.Set(2, 0);
    // The stored 10 replaces the map's 0 under key 1, while key 2, which the save lacks, keeps the
    // map's own value.
    Subscription binding = SaveUtils::OverwriteAndObserve(map, "map");
    map.Set(3, 30);
    EXPECT_THAT(StoredMap(), ElementsAre(Pair(1, 10)));
    engine->Step();
    EXPECT_THAT(StoredMap(), ElementsAre(Pair(1, 10), Pair(2, 0), Pair(3, 30)));

    map.Clear();
    // Disposed before the next frame, the binding drops the waiting write, so the save keeps its
    // three entries although the map is empty.
    binding.Dispose();
    engine->Step();
    EXPECT_EQ(StoredMap().size(), 3U);
}

TEST_F(SaveUtilsTest, AMapThatGoesBeforeItsBindingWritesAtOnce) {
    auto map = std::make_unique<ReactiveMap<int, int>>();
    const Subscription binding = SaveUtils::OverwriteAndObserve(*map, "map");
    map->Set(1, 10);
    // The binding outlives the map here. The change has to be taken over before the map is gone,
    // because the next frame can no longer read it.
    map.reset();
    engine->Step();
    EXPECT_THAT(StoredMap(), ElementsAre(Pair(1, 10)));
}

TEST_F(SaveUtilsTest, ARecordChangedInPlaceIsStoredOnlyWhenFlagged) {
    ReactiveMap<int, std::shared_ptr<Shrine>> shrines, restored;
    shrines.Set(1, std::make_shared<Shrine>());
    shrines.Set(2, nullptr);
    const Subscription binding = SaveUtils::OverwriteAndObserveRef(shrines, "shrines");
    shrines.At(1)->Level = 1;
    // A change inside a record does not go through the map, so the flag has to announce it. Level
    // 1 is flagged and stored; level 2 is not and stays out.
    SaveUtils::CallSaveFlag(shrines);
    engine->Step();
    shrines.At(1)->Level = 2;
    engine->Step();

    // Stored records are copied in during the call itself, so the binding can be dropped at once.
    SaveUtils::OverwriteAndObserveRef(restored, "shrines").Dispose();
    EXPECT_EQ(restored.At(1)->Level, 1);
    EXPECT_EQ(restored.At(2), nullptr);
}

TEST_F(SaveUtilsTest, TheCopiesToStoreShareNoRecordAndKeepNulls) {
    ReactiveMap<int, std::shared_ptr<Altar>> altars;
    altars.Set(1, std::make_shared<Altar>(3));
    altars.Set(2, nullptr);
    const auto copy = SaveUtils::CreateTempDictionaryRef(altars);
    ASSERT_EQ(copy.size(), 2u);
    // A shared record could change between the copy and the write, so each one is cloned. Null has
    // nothing to clone and stays null.
    EXPECT_NE(copy.Find(1)->get(), altars.At(1).get());
    EXPECT_EQ((*copy.Find(1))->Level, 3);
    EXPECT_EQ(*copy.Find(2), nullptr);

    ReactiveMap<int, int> plain;
    plain.Set(7, 1);
    plain.Set(3, 2);
    // Key 7 comes before 3, as inserted and not sorted.
    EXPECT_THAT(SaveUtils::CreateTempDictionary(plain), ElementsAre(Pair(7, 1), Pair(3, 2)));
    const ReactiveList<int> deck({4, 5});
    EXPECT_THAT(SaveUtils::CreateTempList(deck), ElementsAre(4, 5));
}

}  // namespace
}  // namespace lf
