#include "contracts/item_keys.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"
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
        scope.Listen<reward_events::OnClosed>([this] { announced += "closed "; });
        scope.Listen<reward_events::OnCanceled>([this] { announced += "canceled "; });
    }

    std::vector<std::string> Counts() const {
        std::vector<std::string> counts;
        for (const auto* slot : popup.SlotPool.Shown()) counts.push_back(slot->Find<Label>("Text_Count").Text());
        return counts;
    }

    UniversalRewardResultTabView& popup =
        LoadAndBind<UniversalRewardResultTabView>("rewards/UniversalRewardResultTabView");
    const LthEntry title = LthEntry::New(reward_events::RewardTitle);
    std::string announced;
};

TEST_F(RewardPopupTest, RequestReplacesWhatIsShown) {
    TriggerEvent(reward_events::OnRequestShow(title, ItemCounts{{Gold, 5}, {-1, 9}, {Diamond, 3}, {Gold, 7}}));
    EXPECT_THAT(Counts(), ElementsAre("12", "3"));
    EXPECT_EQ(announced, "");

    TriggerEvent(reward_events::OnRequestSplitShow{title, {{{Gold, 5}}, {{Gold, 7}}}});
    EXPECT_THAT(Counts(), ElementsAre("5", "7"));
    EXPECT_EQ(announced, "closed ");

    Tap(popup.SlotPool[0]);
    EXPECT_EQ(announced, "closed closed ");
}

TEST_F(RewardPopupTest, TimedFormClosesItself) {
    TriggerEvent(reward_events::OnRequestShowWithTimer(title, 3, Gold, 1));
    engine.StepFor(2.9);
    EXPECT_TRUE(popup.IsShow());
    engine.StepFor(0.2);
    EXPECT_EQ(announced, "closed ");
}

TEST_F(RewardPopupTest, CancelModeRefreshesInPlaceUntilTheBackKeyCancels) {
    for (int step = 1; step <= 3; ++step)
        TriggerEvent(reward_events::OnRequestCancelableShow{title, {{Gold, step}}, true});
    Tap(popup.Title);
    EXPECT_THAT(Counts(), ElementsAre("3"));
    PressBack();
    EXPECT_EQ(announced, "canceled closed ");
}

using SlotsTest = ScreenTest;

TEST_F(SlotsTest, GradeRevealTakesThreeSecondsAndCanBeCutShort) {
    auto& slot = Require<DrawingItemSlot>(LoadQml("Drawn", "RewardSlot {}"));
    const auto& contents = slot.Find<CanvasGroup>("Contents");
    slot.Configure(Gold, 1);
    slot.StartEffect(EGrade::God);
    engine.StepFor(2.3);
    EXPECT_EQ(contents.Alpha(), 0);
    engine.StepFor(0.8);
    EXPECT_EQ(contents.Alpha(), 1);

    slot.StartEffect(EGrade::God);
    engine.StepFor(2.1);
    EXPECT_GT(RectOf(slot).Scale().x, 1);
    slot.StartEffect(EGrade::Transcendence);
    EXPECT_EQ(RectOf(slot).Scale().x, 1);
    EXPECT_EQ(contents.Alpha(), 1);
}

TEST_F(SlotsTest, StarsFillYellowThenRedAlsoWhenTrimmedLast) {
    const std::pair<int, const char*> cases[] = {{0, "....."}, {3, "YYY.."}, {5, "YYYYY"}, {7, "RRYYY"}, {10, "RRRRR"}};
    for (const auto& [level, expected] : cases) {
        auto& list = Require<StarList>(LoadQml("Eight", "Stars { count: 8 }"));
        list.SetLevel(level);
        list.InitStars(5);
        engine.Step();
        std::string painted;
        for (const Star* star : list.FindAll<Star>()) painted += star->IsRed() ? 'R' : star->IsYellow() ? 'Y' : '.';
        EXPECT_EQ(painted, expected);
    }
}

}  // namespace
}  // namespace lf
