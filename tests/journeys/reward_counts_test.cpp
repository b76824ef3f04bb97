#include <functional>

#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "content/missions/mission_system.h"
#include "contracts/dungeon_types.h"
#include "contracts/inventory_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/inspector.h"
#include "engine/canvas/label.h"
#include "engine/platform/preferences.h"
#include "growth/stats/growth_stat_system.h"
#include "journeys/battle_journey.h"
#include "ui/content/shop/ads_package_guide_popup.h"

namespace lf::playtest {
namespace {

using testing::Contains;
using testing::Not;

// What the visible labels in an element read, one text each.
std::vector<std::string> LabelsIn(const SceneObject& element) {
    std::vector<std::string> labels;
    const std::string joined = Inspector::TextIn(element);
    for (std::size_t begin = 0; begin <= joined.size();) {
        const std::size_t end = std::min(joined.find(" | ", begin), joined.size());
        labels.push_back(joined.substr(begin, end - begin));
        begin = end + 3;
    }
    return labels;
}

// No task pays four digits in today's tables: the first daily, event and guide task here do.
class RewardCounts : public BattleJourney {
protected:
    RewardCounts()
        : BattleJourney({.OnLaunch = [] {
              auto missions = Table<MissionDataTable>().Fields;
              missions.at(MissionSystem::FirstDailyKey).RewardGoodsItemCount01 = 1500;
              missions.at(MissionSystem::FirstEventKey).RewardGoodsItemCount01 = 2500;
              DatabaseManager::Instance().Substitute<MissionDataTable>(missions);
              auto guides = Table<GuideQuestTable>().Fields;
              guides.begin()->second.RewardItems.begin()->second = 3500;
              DatabaseManager::Instance().Substitute<GuideQuestTable>(guides);
          }}) {}
};

// The shop tab writes a reward count in the big number's short form; every other screen that shows a reward count
// writes it in plain digits. Each screen is read on a count of four digits, where the two forms differ.
TEST_F(RewardCounts, EachScreenWritesItsRewardCountsInItsOwnForm) {
    // Stage 3-50 opens the advertisement offer and sends a mail of 1000 diamonds.
    MakeHeroMighty();
    Preferences::SetInt(AdsPackageGuidePopupPresenter::OpenedPreference, 1);  // It would come by itself.
    StageRewardSystem::Instance().SetBestStage(350);
    while (TryWaitUntil([this] { return IsVisible("UnlockScreenView"); }, 1)) WaitUntilGone("UnlockScreenView");

    const auto openFromMenu = [this](const char* button) {
        Tap("Button_Menu");
        Tap(button);
    };
    const struct {
        const char* Screen;
        std::function<void()> Open;
        const char* Window;
        const char* Card;
        const char* Shown;
        const char* Instead;
        // A task card, whose amount is on a label of its own and not on its reward slot's count.
        bool IsTaskCard = false;
    } cases[] = {
        {"shop tab",
         [this] {
             Tap("Toggle_Shop");
             Tap("ShopTapView/Toggle_Packages");
         },
         "ShopTapView", "ShopTapView/Product_110003", "2 K", "2000"},
        {"event shop",
         [this] {
             Tap("Button_Events");
             Tap("EventPopupView/Button_EventShop");
         },
         "EventPopupView", "ShopEventPopupView/Product_130004", "5000", "5 K"},
        {"event package guide",
         [&] {
             openFromMenu("Button_Packages");
             for (int page = 1; page < 4; ++page) Tap("EventPackageGuidePopupView/Button_Right");
         },
         "EventPackageGuidePopupView", "EventPackageGuidePopupView/Product_130004", "5000", "5 K"},
        {"advertisement package guide", [&] { openFromMenu("Button_NoAds"); }, "AdsPackageGuidePopupView",
         "AdsPackageGuidePopupView/AdPackageSlot", "2000", "2 K"},
        {"mail", [&] { openFromMenu("Button_Mail"); }, "MailTabView", "MailTabView", "1000", "1 K"},
        {"pass card",
         [this] {
             Tap("Button_Pass");
             Tap("Tap_Pass_LevelUp2");
         },
         "PassPopupView", "PassCard[0]/Reward_Pass", "1000", "1 K"},
        {"milestone card", [&] { openFromMenu("Button_Milestones"); }, "RankingPopupView", "Milestone[7]", "1100",
         "1.1 K"},
        {"daily mission card", [this] { Tap("Button_Missions"); }, "MissionPopupView", "List_Daily/MissionCard[0]",
         "1500", "1.5 K", true},
        {"event mission card",
         [this] {
             Tap("Button_Events");
             Tap("EventPopupView/Toggle_Missions");
         },
         "EventPopupView", "List_Event/MissionCard[0]", "2500", "2.5 K", true},
        {"guide quest card", [this] { Tap("Button_Guide"); }, "GqNewbie1TabView", "List_Day1/MissionCard[0]", "3500",
         "3.5 K", true},
    };
    for (const auto& [screen, open, window, card, shown, instead, isTaskCard] : cases) {
        open();
        const std::vector<std::string> labels = LabelsIn(Find(card));
        EXPECT_THAT(labels, Contains(shown)) << screen;
        EXPECT_THAT(labels, Not(Contains(instead))) << screen;
        if (isTaskCard) {
            EXPECT_NE(Element<Label>(Find(card), "Left/Text_Count").Text(), shown) << screen;
            EXPECT_EQ(TextOf(fmt::format("{}/Left/Text_Reward_Count", card)), shown) << screen;
        }
        const auto isClosed = [this, window] { return !IsVisible(window); };
        for (int i = 0; i < 3 && !isClosed(); ++i) {
            Back();
            TryWaitUntil(isClosed, 1);
        }
        ASSERT_TRUE(isClosed()) << screen;
    }
}

// A dungeon card counts its tickets, and a training card gives its top level, in plain digits.
TEST_F(BattleJourney, TicketsAndTheTopTrainingLevelAreWrittenInPlainDigits) {
    StageRewardSystem::Instance().SetBestStage(110);
    const int ticket = GetSweepItemKey(EDungeonType::Treasure);
    TriggerEvent(inventory_events::OnRequestAddItem{ticket, 1234 - Owned(ticket).ToI32(), "test"});
    Tap("Button_Dungeons");
    EXPECT_EQ(TextOf("Card_Gold/Tickets/Text"), "1234");
    Back();

    const int topLevel = GrowthStatSystem::Instance().GetStatMaxLevel(EStats::ATK);
    ASSERT_GE(topLevel, 1000);
    Tap("Toggle_Growth");
    EXPECT_EQ(TextOf("GrowthStatTabView/Card_ATK/Text_Max_Level"), fmt::format("Max Lv.{}", topLevel));
}

}  // namespace
}  // namespace lf::playtest
