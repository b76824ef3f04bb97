/*
 * Plays the main quest chain, its guiding hand, and the repeat, daily, event and guide missions
 * through the real screens. The tests on the hand tap wherever the highlighter frame points and
 * watch the current quest key move on. The mission tests skip the battle: they raise the events
 * that the checkers count, then tap the cards and compare labels, red dots and reward popups. The
 * objects are looked up by scene path, so renaming one in a view breaks the tests that name it.
 * The quest, mission and inventory systems are singletons, which a test and the game it plays
 * share.
 */
#include <functional>
#include <optional>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "app/localization/localization_manager.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "content/guide_quests/guide_quest_system.h"
#include "content/missions/mission_system.h"
#include "content/quests/main_quest_system.h"
#include "content/quests/repeat_quest_system.h"
#include "content/tutorial/tutorial_system.h"
#include "contracts/ads_events.h"
#include "contracts/inventory_events.h"
#include "contracts/item_keys.h"
#include "contracts/reward_events.h"
#include "contracts/spawner_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/localization_table.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/inspector.h"
#include "engine/canvas/rect_transform.h"
#include "growth/drawing/drawing_events.h"
#include "growth/inventory/inventory_system.h"
#include "journeys/battle_journey.h"
#include "journeys/journey.h"
#include "ui/content/missions/mission_card.h"
#include "ui/content/quests/completion_opener.h"
#include "ui/framework/red_dots/red_dot_system.h"
#include "ui/framework/screens/backable_button_helper.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

constexpr char Card[] = "MainMissionView/BtnInteraction";
constexpr char Frame[] = "HighlighterView/Highlighter";
constexpr char Rewards[] = "UniversalRewardResultTabView";

class QuestJourney : public Journey {
protected:
    // A test that calls Restart() has to run this command again itself.
    void SetUp() override { Script("start"); }

    static MainQuestSystem& Quests() { return MainQuestSystem::Instance(); }
    static int QuestKey() { return Quests().CurrentKey().Value(); }
    // Turns a guide's key into the key of the quest that it belongs to. The lookup throws for a
    // guide that no quest has.
    static int QuestOf(int guideKey) { return Table<MainQuestDataTable>().GuideKeys.at(guideKey); }
    // Only announces deaths and touches no monster on the field, so counts rise at once by a known
    // number. Battle goes on beside it and may add kills of its own whenever game time passes.
    static void Kill(int count, bool isBoss = false) {
        for (int i = 0; i < count; ++i) TriggerEvent(spawner_events::OnMonsterDead{.IsBoss = isBoss});
    }

    // Goes back again and again until the stack is empty. A window that opens during the 0.4
    // seconds, or that needs a second step back, is caught by the next round.
    void CloseWindows() {
        WaitUntil(
            [this] {
                BackableButtonHelper::BackAll();
                Wait(0.4);
                return BackableButtonHelper::GetStackCount() == 0;
            },
            "all windows to close");
    }

    // Whether the hand points at a stat's training button.
    bool IsOnTrainingButton(Vec2 at) {
        // Looks at the three buttons only while their tab shows. Two centres less than one unit
        // apart count as the same place, which leaves room for rounding in the layout.
        if (!IsVisible("GrowthStatTabView")) return false;
        for (const char* stat : {"ATK", "HP", "DEF"}) {
            const Vec2 button =
                RectOf(Find(fmt::format("GrowthStatTabView/Card_{}/Button_LeveUp", stat))).WorldRect().Center();
            if (glm::distance(button, at) < 1) return true;
        }
        return false;
    }

    // Taps what the hand points at, and the rewards. The hand lets go of a training button at its first press, and
    // the player goes on pressing it until the quest is done.
    void TapWhatTheHandAsks(const std::function<void(const Rect&)>& look = {}) {
        // The rewards come first: while they show, the tap goes to closing them, whatever the hand
        // points at.
        if (IsVisible(Rewards)) {
            Back();
        } else if (IsVisible(Frame)) {
            // The target is copied before look runs, so the tap goes where the frame was at that
            // moment, even if look lets game time pass.
            const Rect target = RectOf(Find(Frame)).WorldRect();
            if (look) look(target);
            // Set anew whenever the frame shows, so a hand that points elsewhere also ends the
            // pressing of the last training button.
            _training = IsOnTrainingButton(target.Center()) ? std::optional(target.Center()) : std::nullopt;
            TapAt(target.Center());
        } else if (_training && !Quests().CanNext()) {
            TapAt(*_training);
        }
        Wait(0.4);
    }

    // Stops after 200 taps, so a hand that leads nowhere fails the test and does not hang it. The
    // check is for the exact key, so overshooting fails as well. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void FollowHandTo(int questKey) {
        for (int taps = 0; taps < 200 && QuestKey() < questKey; ++taps) TapWhatTheHandAsks();
        ASSERT_EQ(QuestKey(), questKey);
    }

    // Centre of the training button that the hand last pointed at, or empty if its last target was
    // something else.
    std::optional<Vec2> _training;

    // Sends the request for a goal's screen directly, so a goal can be tried whichever quest is
    // current. The half second lets the screen appear.
    void Open(ECompletionType type) {
        TriggerEvent(CompletionOpenerPresenter::OnRequestOpen{type});
        Wait(0.5);
    }
};

TEST_F(QuestJourney, TheHandAloneLeadsThroughTrainingAndEquipping) {
    // One past the armour quest, since that quest is done only when its reward is claimed and the
    // next one is current. This relies on quest keys following each other without a gap.
    FollowHandTo(QuestOf(guides::EquipArmor) + 1);

    EXPECT_EQ(InventorySystem::Instance().PlayerWeapon().Value(), 1);
    EXPECT_EQ(InventorySystem::Instance().PlayerArmor().Value(), 101);
    CloseWindows();
    EXPECT_FALSE(TutorialSystem::Instance().IsRunning());
    EXPECT_FALSE(IsVisible("HighlighterView"));
}

// The fingertip touches the control; the rest of the hand and the instruction keep off it, so that its label and its
// numbers stay readable.
TEST_F(QuestJourney, TheHandAndItsWordsLeaveWhatTheyPointAtReadable) {
    // The fingertip lies a little inside the hand's picture, and the hand swings away by a little more.
    constexpr float Fingertip = 18;
    constexpr float Swing = 30;
    constexpr float HandSize = 128;
    // How far two rectangles reach into each other along the axis where they overlap least; a
    // negative result is a gap. For (0,0)-(10,10) and (8,2)-(20,20) the overlap is 2 by 8, so the
    // depth is 2. If the second began at x = 13, the result would be -3.
    const auto depth = [](const Rect& a, const Rect& b) {
        const Vec2 overlap = glm::min(a.Max, b.Max) - glm::max(a.Min, b.Min);
        return std::min(overlap.x, overlap.y);
    };
    int looks = 0;
    for (int taps = 0; taps < 200 && QuestKey() < QuestOf(guides::EquipArmor) + 1; ++taps) {
        TapWhatTheHandAsks([&](const Rect& target) {
            // Four looks, a tenth of a second apart, meet the hand at different points of its
            // swing.
            for (int glance = 0; glance < 4; ++glance, Wait(0.1)) {
                // The picture about its middle, at the size it is drawn, whichever way it is turned: a slanting
                // hand's bounding box would take in the empty corners of its picture.
                const RectTransform& arrow = RectOf(Find("HighlighterView/Arrow"));
                const Vec2 hand = arrow.WorldRect().Center();
                // The scale may be negative where the picture is mirrored, and only its size
                // matters here. At scale 1 or -1 the half is 64.
                const float half = HandSize * std::abs(arrow.Scale().x) / 2;
                const float touch = depth({hand - half, hand + half}, target);
                EXPECT_GT(touch, -Swing) << "the hand points at nothing";
                EXPECT_LE(touch, Fingertip) << "the hand covers " << QuestKey();
                if (IsVisible("HighlighterView/TextBox"))
                    EXPECT_LE(depth(RectOf(Find("HighlighterView/TextBox")).WorldRect(), target), 0);
            }
            ++looks;
        });
    }
    // The checks above run only while the frame shows. Without this floor the test would pass even
    // if the hand never appeared.
    EXPECT_GE(looks, 15);
}

// The first press on the training button takes the hand away; the guide goes to the card only at the quest's goal.
TEST_F(QuestJourney, TheTrainingHandLetsGoAtThePressAndTheCardWaitsForTheGoal) {
    constexpr char Attack[] = "GrowthStatTabView/Card_ATK/Button_LeveUp";
    WaitFor(Frame);
    Tap(Card);
    // The frame's being visible is not enough, since on its way here it can point at other
    // controls.
    WaitUntil([this] { return IsVisible(Frame) && IsOnTrainingButton(RectOf(Find(Frame)).WorldRect().Center()); },
              "the hand on the training button");
    Tap(Attack);
    Wait(1);
    EXPECT_FALSE(IsVisible(Frame));
    EXPECT_FALSE(Quests().CanNext());
    EXPECT_TRUE(TutorialSystem::Instance().IsRunning());

    // The goal is looked at before each press, so the presses stop as soon as the quest can be
    // claimed, and ten of them must be enough.
    for (int taps = 0; taps < 10 && !Quests().CanNext(); ++taps) {
        EXPECT_FALSE(IsVisible(Frame)) << "the hand came back before the goal";
        Tap(Attack);
        Wait(0.2);
    }
    ASSERT_TRUE(Quests().CanNext());
    // Past the way back from the growth window, if it shows one.
    const auto pointed = [this] { return RectOf(Find(Frame)).WorldRect().Center(); };
    const Vec2 card = RectOf(Find(Card)).WorldRect().Center();
    // Allows up to three stops between the goal and the card, none of them a training button. The
    // half second lets the frame settle before its place is read.
    for (int taps = 0; taps < 3 && glm::distance(pointed(), card) >= 1; ++taps) {
        WaitFor(Frame);
        Wait(0.5);
        EXPECT_FALSE(IsOnTrainingButton(pointed()));
        if (glm::distance(pointed(), card) >= 1) TapAt(pointed());
    }
    EXPECT_LT(glm::distance(pointed(), card), 1);
}

// The player follows the card into the growth window, switches to another of its tabs and then
// leaves altogether. The hand has to find a way back from there, or the quest key would not reach
// the health quest.
TEST_F(QuestJourney, TheHandFindsAPlayerWhoHasStrayed) {
    WaitFor(Frame);
    Tap(Card);
    Wait(1);
    Tap("GrowthTabView/Tap_LevelUp");
    CloseWindows();

    FollowHandTo(QuestOf(guides::TrainHealth));
}

// The attack quest is done through the menu, without a tap on what the hand asks for. Claiming it
// must end its guide and let the next one begin, which the instruction's text shows.
TEST_F(QuestJourney, AGuideEndsWithItsQuestEvenIfItWasIgnored) {
    WaitFor(Frame);
    Tap("MainMenuView/Toggle_Growth");
    while (!Quests().CanNext()) Tap("GrowthStatTabView/Card_ATK/Button_LeveUp");
    CloseWindows();
    Tap(Card);
    WaitFor(Rewards);
    CloseWindows();

    WaitFor("HighlighterView/TextBox");
    EXPECT_THAT(TextOf("HighlighterView"), HasSubstr("train"));
    FollowHandTo(QuestOf(guides::TrainDefense));
}

// The restart falls in the middle of the first guide. Afterwards no highlighter shows, but a tap
// on the card still opens the training screen, so the quest itself can be played on.
TEST_F(QuestJourney, AGuideThatWasCutShortDoesNotComeBack) {
    WaitFor(Frame);
    Restart();
    Script("start");
    Wait(2);

    EXPECT_FALSE(IsVisible("HighlighterView"));
    Tap(Card);
    WaitFor("GrowthStatTabView");
}

// The instruction is placed once, clear of the skill bar, and stays where it is while the field changes around it: at a
// stage clear the skills' cooldown numbers go, and the next stage brings them back.
TEST_F(QuestJourney, TheInstructionKeepsItsPlaceThroughAStageClear) {
    constexpr char Box[] = "HighlighterView/TextBox";
    WaitFor(Box);
    Wait(0.5);
    const SceneObject& skillBar = Find("SkillUseDeckView");
    const Rect placed = RectOf(Find(Box)).WorldRect();
    // A failed ASSERT in here ends this one look and not the test, so the loops below go on after
    // it.
    const auto look = [&] {
        ASSERT_TRUE(IsVisible(Box));
        const Rect box = RectOf(Find(Box)).WorldRect();
        EXPECT_FLOAT_EQ(box.Center().x, placed.Center().x);
        EXPECT_FLOAT_EQ(box.Center().y, placed.Center().y);
        for (const Selectable* control : Inspector::ReachableControls()) {
            bool isOnBar = false;
            // Walks up through the parents, because the controls that can be reached may lie at
            // any depth below the bar.
            for (const SceneObject* at = &control->Object(); at; at = at->Parent()) isOnBar |= at == &skillBar;
            const Rect area = RectOf(*control).WorldRect();
            const Vec2 overlap = glm::min(area.Max, box.Max) - glm::max(area.Min, box.Min);
            if (isOnBar) EXPECT_TRUE(overlap.x <= 0 || overlap.y <= 0) << control->Object().Path();
        }
    };
    const EventLog<StageSystem::OnStageEnded> ends;
    for (double waited = 0; ends.empty() && waited < 120; waited += 0.1) {
        look();
        Wait(0.1);
    }
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front().StageEndType, EStageEndType::Clear);
    const EventLog<StageSystem::OnStageChanged> starts;
    // Looks for at least four seconds, to cover the change between stages, and for up to twenty if
    // the next stage has not begun by then.
    for (double waited = 0; waited < 4 || (starts.empty() && waited < 20); waited += 0.1) {
        look();
        Wait(0.1);
    }
    EXPECT_FALSE(starts.empty());
    for (int glance = 0; glance < 30; ++glance, Wait(0.1)) look();
}

TEST_F(QuestJourney, TheLastQuestCanBeClaimedAndThenTheCardGoes) {
    const auto& chain = Table<MainQuestDataTable>().Fields;
    // Finds the last quest by the number of rows, which holds only while the keys run from 1
    // without a gap.
    const MainQuestDataField& last = chain.at(static_cast<int>(chain.size()));
    Quests().StartAt(last.Key);
    // Finishes the quest by announcing a best stage equal to its goal, which works only as long as
    // the last goal is a stage.
    TriggerEvent(StageRewardSystem::OnBestStageChanged{last.CompletionValue});
    CloseWindows();

    Tap(Card);
    WaitFor(Rewards);
    EXPECT_FALSE(IsVisible(Card));
    // The finished chain must also survive saving and loading, so that the card does not return
    // with an old quest.
    Restart();
    Script("start");
    EXPECT_FALSE(IsVisible(Card));
}

TEST_F(QuestJourney, EveryGoalOpensItsScreenOnceThatIsUnlocked) {
    using enum ECompletionType;
    // Still locked for a new player: the request brings up a notice and no summoning screen. The
    // same goal is tried again below, once stage 150 has opened it.
    Open(SummonArmor);
    EXPECT_TRUE(IsVisible("WindowOkNoView"));
    EXPECT_FALSE(IsVisible("DrawingTabView"));
    Tap("WindowOkNoView/Button_Ok");
    StageRewardSystem::Instance().SetBestStage(150);

    const std::pair<ECompletionType, const char*> screens[] = {
        {StageClearWithFirst, "StageTabView"},
        {DungeonClearAtTreasure, "DungeonEnterPopupView/Card_Gold"},
        {DungeonClearAtEnchant, "DungeonEnterPopupView/Card_Enchant"},
        {DungeonClearAtMagic, "DungeonEnterPopupView/Card_Magic"},
        {DungeonClearAtHoly, "DungeonEnterPopupView/Card_Holy"},
        {DungeonClearAtPet, "DungeonEnterPopupView/Card_Pet"},
        {SummonWeapon, "DrawingTabView"},
        {SummonArmor, "DrawingTabView"},
        {SummonAccessory, "DrawingTabView"},
        {EnhanceWeapon, "InventoryTabView"},
        {CombineArmor, "InventoryTabView"},
        {CombineAccessory, "InventoryTabView"},
        {GrowLevel, "GrowthLevelUpTabView"},
        {GrowHp, "GrowthStatTabView"},
        {EquipAnySkill, "GrowthTabView"},
        {PlayAds, "BuffAdsPopupView"},
        {Days, "AttendanceBookTabView"},
        {CompleteDailyQuest, "MissionPopupView/List_Daily"}};
    for (const auto& [type, screen] : screens) {
        // Several goals in a row share a screen, such as the three kinds of summons. Without
        // closing it first, the screen left by one would satisfy the check for the next.
        CloseWindows();
        Open(type);
        EXPECT_TRUE(IsVisible(screen)) << screen;
    }

    // The missions popup is still open from the last pair above. A boss hunt has no screen of its
    // own to open, and its request must not leave that popup in view.
    Open(HuntBoss);
    EXPECT_FALSE(IsVisible("MissionPopupView"));
}

TEST_F(QuestJourney, EveryTitleFitsTheCardInEveryLanguage) {
    std::map<int, int> lastQuestByTitle;  // the last has the longest numbers
    for (const auto& [key, quest] : Table<MainQuestDataTable>().Fields) lastQuestByTitle[quest.MissionName] = key;

    for (const LanguageColumn& column : LanguageColumns) {
        LocalizationManager::SetLanguage(column.Language);
        for (const auto& [title, key] : lastQuestByTitle) {
            Quests().StartAt(key);
            // One step lets the card take the new title before the labels are examined.
            Step();
            // Faults in labels outside the quest card do not count here.
            EXPECT_THAT(Inspector::LabelFaults(), testing::Not(testing::Contains(HasSubstr("MainMissionView"))));
        }
    }
}

TEST_F(QuestJourney, TheRepeatCardPaysAndShowsTheNextQuest) {
    const std::string before = TextOf("RepeatQuestHudView/TxtLabel");
    // Kills exactly as many as the goal asks for, read from the checker, so the test holds when
    // the table changes.
    Kill(RepeatQuestSystem::Instance().CompletionChecker().Goal());
    Tap("RepeatQuestHudView/BtnInteraction");

    WaitFor(Rewards);
    EXPECT_NE(TextOf("RepeatQuestHudView/TxtLabel"), before);
}

TEST_F(QuestJourney, ClaimAllCountsItsOwnClaimsAndTheNextMorningStartsOver) {
    MissionSystem& missions = MissionSystem::Instance();
    Wait(2);
    // Together these events finish several kinds of daily mission: hunting, bosses, summoning,
    // combining and watching an ad.
    Kill(300);
    Kill(15, true);
    TriggerEvent(drawing_events::OnDrawedWeapon{15});
    TriggerEvent(drawing_events::OnDrawedEquip{15});
    TriggerEvent(InventorySystem::OnItemCombined{EItemTypes::Weapon, 3});
    TriggerEvent(ads_events::OnAdsWatched{});
    EXPECT_TRUE(RedDotSystem::Instance().IsDisplay("MISSION"));

    Tap("Button_Missions");
    Tap("MissionPopupView/Button_ReceiveAll");
    WaitFor(Rewards);
    // The claims themselves count as progress, so a mission whose goal is to claim others is paid
    // by the same tap.
    EXPECT_EQ(missions.DailyMissionClearedCount(), 7);
    EXPECT_TRUE(IsVisible("List_Daily/MissionCard[0]/Text_Complete"));
    EXPECT_FALSE(RedDotSystem::Instance().IsDisplay("mission_daily"));

    // A whole day crosses the daily restart whatever the hour at which the test runs.
    ShiftClock(24 * 3600);
    Wait(2);
    EXPECT_TRUE(IsVisible("List_Daily/MissionCard[0]/Text_Progress"));
    // The same kills light the dot a second time, which shows that the count began again and that
    // the old claim no longer blocks it.
    Kill(300);
    EXPECT_TRUE(RedDotSystem::Instance().IsDisplay("mission_daily"));
}

// The receive-all button looks again when the other list is chosen, not after a single claim. A repeat card counts on
// while its list is out of sight, beyond its goal too, and its claim pays every whole goal.
TEST_F(QuestJourney, TheRepeatListCountsOnOutOfSightAndATabChangeLooksAgainForClaims) {
    const MissionDataField& hunt = Row<MissionDataTable>(MissionSystem::FirstRepeatKey);
    ASSERT_EQ(hunt.CompletionType, ECompletionType::HuntMonster);
    const auto shownCount = [this] { return TextOf("List_Repeat/MissionCard[0]/ProgressBar_Progress/Text"); };
    // Builds the text that the card should show from the checker itself, so kills from the battle
    // cannot make the two differ by a fixed number.
    const auto trackedCount = [] {
        const IReadonlyCompletionChecker& checker =
            *MissionSystem::Instance().GetChecker(MissionSystem::FirstRepeatKey);
        return fmt::format("{}/{}", checker.Value(), checker.Goal());
    };
    Wait(2);
    Kill(300);
    Tap("Button_Missions");
    // Held through the whole test, so the popup must stay open until the end; Back() below closes
    // only the rewards.
    const Button& receiveAll = *Find("MissionPopupView/Button_ReceiveAll").GetComponent<Button>();
    EXPECT_TRUE(receiveAll.Interactable());
    Tap("List_Daily/MissionCard[3]/Button_Receive");
    WaitFor(Rewards);
    Back();
    EXPECT_TRUE(IsVisible("List_Daily/MissionCard[3]/Text_Complete"));
    EXPECT_TRUE(receiveAll.Interactable());

    // Two and a half goals' worth. With a goal of 1000 that is 2500 kills, which pay two whole
    // goals and leave the rest on the card.
    Kill(5 * hunt.CompletionValue / 2);
    Tap("MissionPopupView/Toggle_Repeat");
    EXPECT_EQ(shownCount(), trackedCount());
    EXPECT_TRUE(receiveAll.Interactable());

    // Set up before the tap, so that it records the request that the claim sends.
    EventLog<reward_events::OnRequestShow> popups;
    Tap("List_Repeat/MissionCard[0]/Button_Receive");
    WaitFor(Rewards);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].Items, (ItemCounts{{hunt.RewardGoodsItemID01, 2 * hunt.RewardGoodsItemCount01}}));
    Back();
    EXPECT_EQ(shownCount(), trackedCount());
    EXPECT_TRUE(IsVisible("List_Repeat/MissionCard[0]/Text_Progress"));
    // Coming back makes the button look again, and with the one finished daily mission claimed it
    // goes out.
    Tap("MissionPopupView/Toggle_Daily");
    EXPECT_FALSE(receiveAll.Interactable());
}

TEST_F(QuestJourney, AnEventMissionPaysAndPutsItsDotsOut) {
    Wait(2);
    Kill(200);
    Tap("Button_Events");
    Tap("EventPopupView/Toggle_Missions");
    EXPECT_TRUE(RedDotSystem::Instance().IsDisplay("mission_event_all"));
    const BaseItem& coins = InventorySystem::Instance().GetItem(item_keys::BingoCoin);
    // Copied before the claim, because coins refers to the live item, whose quantity the claim
    // changes.
    const BigWrapper before = coins.Quantity().Value();

    Tap("EventMissionPopupView/Button_Receive");
    WaitFor(Rewards);
    EXPECT_EQ(coins.Quantity().Value(), before + 1);
    EXPECT_FALSE(RedDotSystem::Instance().IsDisplay("mission_event"));
}

// The daily restart of a finished event mission that was not claimed leaves nothing to claim: the receive-all button
// and its dot go out with it, though the page stays open.
TEST_F(QuestJourney, TheDailyRestartOfAnUnclaimedEventMissionPutsTheReceiveAllButtonOut) {
    const RedDotSystem& dots = RedDotSystem::Instance();
    Wait(2);
    Kill(200);
    Tap("Button_Events");
    Tap("EventPopupView/Toggle_Missions");
    const Button& receiveAll = *Find("EventMissionPopupView/ButtonReceiveAll").GetComponent<Button>();
    ASSERT_TRUE(receiveAll.Interactable());
    ASSERT_TRUE(dots.IsDisplay("mission_event_all"));

    ShiftClock(24 * 3600);
    Wait(2);
    ASSERT_TRUE(IsVisible("EventMissionPopupView"));
    // Makes sure first that no event mission can be claimed, so that a lit button below could only
    // be a stale one.
    for (const auto& [key, mission] : Table<MissionDataTable>().Fields) {
        if (mission.MissionType == EMissionClassification::Event) {
            ASSERT_FALSE(MissionSystem::Instance().CanReceive(key)) << key;
        }
    }
    EXPECT_FALSE(receiveAll.Interactable());
    EXPECT_FALSE(dots.IsDisplay("mission_event_all"));
    EXPECT_FALSE(dots.IsDisplay("mission_event"));
}

// The popup shows what came in while the claim ran, a grant that the claim set off included; a claim of nothing shows
// an empty popup.
TEST_F(QuestJourney, AMissionClaimShowsEverythingThatCameInWhileItRan) {
    using inventory_events::OnAddedItem;
    Wait(2);
    Kill(200);
    Tap("Button_Events");
    Tap("EventPopupView/Toggle_Missions");
    std::vector<ItemCounts> shown;
    // Both subscriptions are declared after the locals that their handlers refer to, so they are
    // destroyed before them.
    const Subscription showing = EventBus::Listen<reward_events::OnRequestShow>(
        [&shown](const reward_events::OnRequestShow& request) { shown.push_back(request.Items); });
    bool hasTipped = false;
    const Subscription tipping = EventBus::Listen<OnAddedItem>([&hasTipped](const OnAddedItem& added) {
        const auto& items = added.DrawingItems;
        const bool isReward =
            std::ranges::find(items, item_keys::BingoCoin, &ItemCounts::value_type::first) != items.end();
        // Grants the gold once only, on the first coin. The exchange runs only when the item is
        // the coin, so other items that arrive earlier do not use up the one chance.
        if (!isReward || std::exchange(hasTipped, true)) return;
        TriggerEvent(inventory_events::OnRequestAddItem{item_keys::Gold, 7, "test"});
    });

    Tap("EventMissionPopupView/Button_Receive");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], (ItemCounts{{item_keys::BingoCoin, 1}, {item_keys::Gold, 7}}));

    Back();
    // Emits the click directly on the card that has just been claimed, so a claim runs when there
    // is nothing left to pay.
    Find("EventMissionPopupView/List_Event/MissionCard[0]").GetComponent<MissionCard>()->ButtonReceive().Clicked.Emit();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].empty());
}

// A guide card counts on past its goal. Once claimed, one whose goal is a stage reads 1/1, not the stage's key.
TEST_F(QuestJourney, AGuideCardCountsPastItsGoalAndAClaimedStageReadsOneOfOne) {
    // Keys of guide quest rows. The cards count from 0, so key 5 is MissionCard[4].
    constexpr int Hunt = 5;
    constexpr int Stage = 2;
    const GuideQuestField& hunt = Row<GuideQuestTable>(Hunt);
    // The test means something only while these two rows keep their kinds of goal, so a change in
    // the table stops it here.
    ASSERT_EQ(hunt.CompletionType, ECompletionType::HuntMonster);
    ASSERT_EQ(Row<GuideQuestTable>(Stage).CompletionType, ECompletionType::StageClearWithFirst);
    const auto progressOf = [this](int key) {
        return TextOf(fmt::format("List_Day1/MissionCard[{}]/ProgressBar_Progress/Text", key - 1));
    };
    StageRewardSystem::Instance().SetBestStage(Row<GuideQuestTable>(Stage).CompletionValue);
    // Tops the count up to 45 past the goal, less what battle has already counted. With a goal of
    // 100 and 3 kills so far, 142 more make 145, and the card reads 145/100.
    Kill(hunt.CompletionValue + 45 - GuideQuestSystem::Instance().GetChecker(Hunt)->Value());

    Tap("Button_Guide");
    EXPECT_EQ(progressOf(Hunt), fmt::format("{}/{}", hunt.CompletionValue + 45, hunt.CompletionValue));
    EXPECT_EQ(progressOf(Stage), "1/1");
    Tap(fmt::format("List_Day1/MissionCard[{}]/Button_Receive", Stage - 1));
    WaitFor(Rewards);
    Back();
    EXPECT_TRUE(IsVisible(fmt::format("List_Day1/MissionCard[{}]/Text_Complete", Stage - 1)));
    EXPECT_EQ(progressOf(Stage), "1/1");
}

}  // namespace
}  // namespace lf::playtest
