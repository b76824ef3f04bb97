/*
 * Checks a picker that lays its items' weights end to end and returns the item whose stretch holds
 * a given or random point. Sums and shares are recalculated on demand, so a change of weight shows
 * in them only after a call that needs them.
 */
#include "foundation/weighted_random_picker.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

WeightedRandomPicker<char> MakePicker() {
    WeightedRandomPicker<char> picker(7);
    // A negative weight counts as zero, so the sum is 1 + 1 + 2 = 4 and Z is never drawn.
    picker.Add('Z', -2);
    picker.Add('A', 1);
    picker.Add('B', 1);
    picker.Add('C', 2);
    return picker;
}

TEST(WeightedRandomPickerTest, ScansCumulativeWeights) {
    auto picker = MakePicker();
    // A point on a boundary belongs to the next item: 0.999 is A, but 1.0 is B.
    for (const auto& [point, item] : {std::pair{-3.0, 'A'}, {0.999, 'A'}, {1.0, 'B'}, {2.0, 'C'}, {5.0, 'C'}}) {
        EXPECT_EQ(picker.GetRandomPick(point), item) << point;
    }
    EXPECT_THROW(picker.GetRandomPick(4.0), std::runtime_error);
    EXPECT_THROW(picker.Add('A', 1), std::invalid_argument);
    picker.RemoveAll();
    EXPECT_THROW(picker.GetRandomPick(), std::runtime_error);
}

TEST(WeightedRandomPickerTest, NormalizedWeightsAreASnapshotInEntryOrder) {
    auto picker = MakePicker();
    const auto shares = picker.GetNormalizedItemDictReadonly();
    // This is a reference into the picker, whereas shares above is a copy that stays as it was.
    const auto& view = picker.GetNormalizedItemDictReadonly();
    picker.ModifyWeight('A', 4);
    // The view moves only at the next recalculation.
    EXPECT_EQ(view[1].second, 0.25);
    // Asking for the sum recalculates: 4 + 1 + 2 = 7.
    EXPECT_EQ(picker.SumOfWeights(), 7);
    EXPECT_EQ(view[1].second, 4.0 / 7);
    EXPECT_THAT(shares, testing::ElementsAre(testing::Pair('Z', 0), testing::Pair('A', 0.25), testing::Pair('B', 0.25),
                                             testing::Pair('C', 0.5)));
    EXPECT_EQ(picker.GetNormalizedItemDictReadonly()[1].second, 4.0 / 7);
}

TEST(WeightedRandomPickerTest, NewItemsTakeThePlacesFreedLast) {
    auto picker = MakePicker();
    EXPECT_EQ(picker.SumOfWeights(), 4);
    // B frees place 2, then Z frees place 0. X takes 0, the one freed last, and Y takes 2.
    // ModifyWeight adds the unknown Y, whose share is 4 of 8.
    picker.Remove('B');
    picker.Remove('Z');
    picker.Add('X', 1);
    picker.ModifyWeight('Y', 4);
    using testing::Key;
    EXPECT_THAT(picker.GetItemDictReadonly(), testing::ElementsAre(Key('X'), Key('A'), Key('Y'), Key('C')));
    EXPECT_EQ(picker.GetNormalizedWeight('Y'), 0.5);
}

TEST(WeightedRandomPickerTest, DrawsFollowTheWeightsAndTheSeed) {
    auto picker = MakePicker();
    const auto draws = picker.GetRandomPick(4000);
    EXPECT_EQ(std::ranges::count(draws, 'Z'), 0);
    EXPECT_NEAR(std::ranges::count(draws, 'C'), 2000, 120);
    picker.ReSeed(7);
    EXPECT_EQ(picker.GetRandomPick(4000), draws);
}

}  // namespace
}  // namespace lf
