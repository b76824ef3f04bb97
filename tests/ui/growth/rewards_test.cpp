/*
 * Exercises the reward popup and the item, buff, option and star slots on loaded layouts. The
 * popup tests send request events, taps and the back key, then compare the counts its pooled slots
 * display and a string that logs each close and cancel event. The slot tests build small QML
 * snippets, call the slots directly and step the engine where an effect or countdown needs time to
 * pass.
 */
#include "contracts/item_keys.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "ui/growth/buffs/buff_hud.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"
#include "ui/growth/slots/inventory_item_slot.h"
#include "ui/growth/slots/option_slot.h"
#include "ui/growth/slots/star_list.h"
#include "ui/screen_fixture.h"

namespace lf {
namespace {

using item_keys::Diamond;
using item_keys::Gold;
using testing::ElementsAre;

class RewardPopupTest : public ScreenTest {
protected:
    RewardPopupTest() {
        // The trailing space separates entries, so one string records both how many events came
        // and in which order.
        scope.Listen<reward_events::OnClosed>([this] { announced += "closed "; });
        scope.Listen<reward_events::OnCanceled>([this] { announced += "canceled "; });
    }

    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        // Reads the labels rather than the requested amounts, so merging, order and formatting are
        // checked as the player sees them.
        for (const auto* slot : popup.SlotPool.Shown()) counts.push_back(slot->Find<Label>("Text_Count").Text());
        return counts;
    }

    // Member initializers run before the constructor body, so the popup is loaded and bound before
    // the listeners are attached, and whatever binding announces is not logged.
    UniversalRewardResultTabView& popup =
        LoadAndBind<UniversalRewardResultTabView>("rewards/UniversalRewardResultTabView");
    const LthEntry title = LthEntry::New(reward_events::RewardTitle);
    std::string announced;
};

TEST_F(RewardPopupTest, RequestReplacesWhatIsShown) {
    // The two Gold entries merge at the place of the first, 5 + 7 = 12, and the entry with key -1
    // gets no slot. Nothing was open before, so no close is announced.
    TriggerEvent(reward_events::OnRequestShow(title, ItemCounts{{Gold, 5}, {-1, 9}, {Diamond, 3}, {Gold, 7}}));
    EXPECT_THAT(Counts(), ElementsAre("12", "3"));
    EXPECT_EQ(announced, "");

    // Gold in separate lists stays in separate slots, unlike in the request above. Replacing an
    // open reward announces the close of the old one first.
    TriggerEvent(reward_events::OnRequestSplitShow{title, {{{Gold, 5}}, {{Gold, 7}}}});
    EXPECT_THAT(Counts(), ElementsAre("5", "7"));
    EXPECT_EQ(announced, "closed ");

    // A tap on a reward slot closes the popup too; the slots do not swallow it.
    Tap(popup.SlotPool[0]);
    EXPECT_EQ(announced, "closed closed ");
}

TEST_F(RewardPopupTest, TimedFormClosesItself) {
    TriggerEvent(reward_events::OnRequestShowWithTimer(title, 3, Gold, 1));
    // The two waits fall on either side of the three-second limit: after 2.9 s the popup is still
    // open, after 3.1 s it has closed.
    engine.StepFor(2.9);
    EXPECT_TRUE(popup.IsShow());
    engine.StepFor(0.2);
    EXPECT_EQ(announced, "closed ");
}

TEST_F(RewardPopupTest, CancelModeRefreshesInPlaceUntilTheBackKeyCancels) {
    // Each request replaces the amount instead of adding to it, so the count ends at 3 and not at
    // 1 + 2 + 3 = 6. No close is announced between the requests either, as the final string shows.
    for (int step = 1; step <= 3; ++step)
        TriggerEvent(reward_events::OnRequestCancelableShow{title, {{Gold, step}}, true});
    Tap(popup.Title);
    EXPECT_THAT(Counts(), ElementsAre("3"));
    // Cancelling is announced before closing, and both come from the one key press.
    PressBack();
    EXPECT_EQ(announced, "canceled closed ");
}

TEST_F(RewardPopupTest, ThePoolGrowsTenSlotsAtATime) {
    ItemCounts items;
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
        // The table's keys are distinct, so no two entries merge and 23 entries need 23 slots.
        if (items.size() < 23) items.emplace_back(key, 1);
    }
    EXPECT_EQ(popup.SlotPool.Capacity(), 0);
    TriggerEvent(reward_events::OnRequestShow(title, items));
    EXPECT_EQ(popup.SlotPool.Count(), 23);
    // Count is the number of slots in use and Capacity the number created: 23 rounds up to 30. The
    // smaller request below must reuse those slots and leave the capacity as it is.
    EXPECT_EQ(popup.SlotPool.Capacity(), 30);
    TriggerEvent(reward_events::OnRequestShow(title, ItemCounts{{Gold, 1}, {Diamond, 1}}));
    EXPECT_EQ(popup.SlotPool.Capacity(), 30);
}

using SlotsTest = ScreenTest;

TEST_F(SlotsTest, APreviewCopiesWhatItsSlotShows) {
    auto& worn = Require<InventoryItemSlot>(LoadQml("Worn", "ItemSlot { itemKey: 5; Stars { count: 5 } }"));
    auto& plain = Require<InventoryItemSlot>(LoadQml("Plain", "ItemSlot { itemKey: 7 }"));
    // This snippet names no item, so the key it shows later can come only from the copy.
    auto& preview = Require<InventoryItemSlot>(LoadQml("Preview", "ItemSlot { Stars { count: 5 } }"));
    worn.SetItem(5);
    worn.SetLevel(3);
    worn.Count->SetFormat(12);
    worn.Equipment->SetActive(true);
    worn.SetCanEquip(false);
    EXPECT_FALSE(worn.CanEquip());

    preview.CopyFrom(worn);
    EXPECT_EQ(preview.ItemKey(), 5);
    EXPECT_EQ(preview.Level(), 3);
    EXPECT_EQ(preview.Stars->Level(), 3);
    EXPECT_EQ(preview.ItemIcon.Picture(), worn.ItemIcon.Picture());
    EXPECT_EQ(preview.GradeFrame.Tint(), worn.GradeFrame.Tint());
    EXPECT_EQ(preview.Count->Text(), worn.Count->Text());
    EXPECT_TRUE(preview.Equipment->IsActive());
    // "Select" is the overlay of an item that cannot be equipped, so it is active here and goes
    // once a slot that can be equipped is copied.
    EXPECT_TRUE(preview.Find("Select").IsActive());
    EXPECT_TRUE(preview.Stars->Object().IsActive());

    // A slot without stars leaves the preview without them; the overlay of an owned slot goes as well.
    plain.SetCanEquip(true);
    // The same preview is used again on purpose of the check: stars, equipment mark and overlay
    // left by the first copy have to be switched off, not merely left untouched.
    preview.CopyFrom(plain);
    EXPECT_EQ(preview.ItemKey(), 7);
    EXPECT_FALSE(preview.Stars->Object().IsActive());
    EXPECT_FALSE(preview.Equipment->IsActive());
    EXPECT_FALSE(preview.Find("Select").IsActive());

    // One flag governs both the stars and the level text. Hiding comes first because the stars are
    // shown at this point, so both directions are real changes.
    for (const bool show : {false, true}) {
        worn.SetShowLevel(show);
        EXPECT_EQ(worn.Stars->Object().IsActive(), show);
        EXPECT_EQ(worn.LevelText->Object().IsActive(), show);
    }
}

// The slot knows the buff it shows until the countdown runs out; a permanent buff has no countdown to end it.
TEST_F(SlotsTest, ABuffSlotShowsItsBuffUntilTheCountdownEnds) {
    // The import is relative to the folder layouts/test, where the snippet is placed, and needs
    // its own line ahead of the root element.
    auto& slot = Require<BuffSlot>(LoadQml("Buff", "import \"../buffs\"\nBuffSlot { key: 2 }"));
    const LocalizationTextHelper& time = slot.FindText("Text_Time");
    // The key in the layout does not count as a running buff; only SetBuff or SetBuffForever
    // starts one.
    EXPECT_EQ(slot.CurrentBuffKey(), 0);
    slot.SetBuff(2, 125);
    engine.StepFor(0.1);
    EXPECT_EQ(slot.CurrentBuffKey(), 2);
    // About 124.9 of the 125 seconds remain, which is shown as two whole minutes without the
    // seconds.
    EXPECT_EQ(time.Text(), "2m");
    engine.StepFor(135);
    EXPECT_EQ(slot.CurrentBuffKey(), 0);
    EXPECT_FALSE(slot.Object().IsActive());

    slot.SetBuff(2, 600);
    // The permanent buff replaces a timed one whose 600 seconds would run out within the 700
    // stepped below, so a countdown left running would clear the slot and fail the test.
    slot.SetBuffForever(3);
    engine.StepFor(700);
    EXPECT_EQ(slot.CurrentBuffKey(), 3);
    EXPECT_TRUE(slot.Object().IsActive());
    slot.Clear();
    EXPECT_EQ(slot.CurrentBuffKey(), 0);
}

TEST_F(SlotsTest, GradeRevealTakesThreeSecondsAndCanBeCutShort) {
    auto& slot = Require<DrawingItemSlot>(LoadQml("Drawn", "RewardSlot {}"));
    const auto& contents = slot.Find<CanvasGroup>("Contents");
    slot.Configure(Gold, 1);
    slot.StartEffect(EGrade::God);
    // The contents are still fully transparent at 2.3 s and fully opaque at 3.1 s.
    engine.StepFor(2.3);
    EXPECT_EQ(contents.Alpha(), 0);
    engine.StepFor(0.8);
    EXPECT_EQ(contents.Alpha(), 1);

    slot.StartEffect(EGrade::God);
    engine.StepFor(2.1);
    EXPECT_GT(RectOf(slot).Scale().x, 1);
    // Starting another grade in the middle of the reveal, while the slot is enlarged, resets the
    // scale and shows the contents at once; no engine step lies between the call and the checks.
    slot.StartEffect(EGrade::Transcendence);
    EXPECT_EQ(RectOf(slot).Scale().x, 1);
    EXPECT_EQ(contents.Alpha(), 1);
}

TEST_F(SlotsTest, AnOptionLineIsLockedWhileItsLockIsShown) {
    auto& line = Require<OptionSlot>(LoadQml("Line", "OptionSlot {}"));
    EXPECT_FALSE(line.IsLock());
    line.SetLock(3, 200116, true);
    EXPECT_TRUE(line.IsLock());
    // Emptying the line must take its lock away as well.
    line.SetNone();
    EXPECT_FALSE(line.IsLock());
}

TEST_F(SlotsTest, StoppingTheEffectsLeavesThemShown) {
    auto& slot = Require<DrawingItemSlot>(LoadQml("Drawn", "RewardSlot {}"));
    slot.Configure(Gold, 1);
    slot.StartEffect(EGrade::God, true);
    engine.Step();
    auto effects = slot.FindAll<UiParticles>("GradeEffects");
    // Emitters of both groups are watched together, so the test does not depend on which group
    // plays for this grade.
    std::ranges::copy(slot.FindAll<UiParticles>("NormalEffects"), std::back_inserter(effects));
    const auto isPlaying = [&effects] { return std::ranges::any_of(effects, &UiParticles::IsPlaying); };
    // Without this the test could pass emptily: emitters that never started would also count as
    // stopped.
    ASSERT_TRUE(isPlaying());
    std::vector<bool> shown;
    // Some emitters may be inactive already, so each one's state is recorded and later compared
    // with its own, not with a fixed value.
    for (const UiParticles* effect : effects) shown.push_back(effect->Object().IsActive());

    // What the emitters have sent out fades by itself, and they send no more.
    slot.StopEffect();
    engine.StepFor(3);
    EXPECT_FALSE(isPlaying());
    for (std::size_t index = 0; index < effects.size(); ++index) {
        EXPECT_EQ(effects[index]->Object().IsActive(), shown[index]) << index;
    }
}

TEST_F(SlotsTest, StarsFillYellowThenRedAlsoWhenTrimmedLast) {
    // Levels above the number of stars turn them red from the left: with five stars, level 7 gives
    // 7 - 5 = 2 red ones and leaves three yellow.
    const std::pair<int, const char*> cases[] = {{0, "....."}, {3, "YYY.."}, {5, "YYYYY"}, {7, "RRYYY"}, {10, "RRRRR"}};
    for (const auto& [level, expected] : cases) {
        auto& list = Require<StarList>(LoadQml("Eight", "Stars { count: 8 }"));
        // The level is set while there are still eight stars, so InitStars has to repaint the
        // remaining five for their new number.
        list.SetLevel(level);
        list.InitStars(5);
        // Each expected string has five characters, so after this step the three surplus stars
        // must no longer be found.
        engine.Step();
        std::string painted;
        // Red is asked first, so a star that reports both colours counts as red.
        for (const Star* star : list.FindAll<Star>()) painted += star->IsRed() ? 'R' : star->IsYellow() ? 'Y' : '.';
        EXPECT_EQ(painted, expected);
    }
}

}  // namespace
}  // namespace lf
