/*
 * Taps and drags through the stage's head-up display: goods, waves, joystick, camera, boss bar,
 * popups, damage meter, stage list, offline reward and dungeon cards. Many tests first stall the
 * fight on a chosen stage so that the numbers on screen hold still, then send the events that the
 * game's systems would send and read the views. Others play whole trips into a dungeon and back,
 * and check what is open on return.
 */
#include "app/localization/localization_manager.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/camera_events.h"
#include "contracts/dungeon_events.h"
#include "contracts/hero_events.h"
#include "contracts/hud_events.h"
#include "contracts/item_keys.h"
#include "contracts/spawner_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/button.h"
#include "engine/canvas/elements.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_area.h"
#include "engine/canvas/slider.h"
#include "growth/skills/skill_system.h"
#include "journeys/battle_journey.h"
#include "ui/hud/damage_meter/damage_meter.h"
#include "ui/hud/results/stage_banners.h"

namespace lf::playtest {
namespace {

using testing::HasSubstr;

constexpr int FirstGold = 200001;

class Hud : public BattleJourney {
protected:
    static void Grant(int key, int count) { TriggerEvent(inventory_events::OnRequestAddItem{key, count, "test"}); }
    static int CurrentStage() { return StageSystem::Instance().CurrentStageKey.Value(); }

    // The path must lead to an object that carries a T, since the component is dereferenced
    // unchecked.
    template <class T>
    T& Get(std::string_view path) const {
        return *Find(path).GetComponent<T>();
    }
    // Looks at direct children only and skips the inactive ones, so slots kept in reserve do not
    // count.
    int CountShown(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(Find(path).Children(), &SceneObject::IsActive));
    }
    // A fight that neither side can win for now.
    void StallAt(int stageKey) {
        // Raised before the stage starts, so the hero has the health from its first moment.
        Boost(EStats::HP, BigWrapper(10).Pow(15));
        StageSystem::Instance().StopAndStartAt(stageKey);
        Wait(2);
    }
};

TEST_F(Hud, TheTopFollowsTheGoodsAndTheWaves) {
    Grant(item_keys::Diamond, 1'234'567);
    EXPECT_EQ(TextOf("GoodsView/Diamond"), "1,234,567");

    StallAt(305);
    // The key 305 splits into chapter 3 and stage 5.
    EXPECT_EQ(TextOf("Text_Place"), "Stage 3-5");
    EXPECT_EQ(CountShown("WavePoints"), 2);
    EXPECT_FLOAT_EQ(Get<Slider>("Slider_Waves").NormalizedValue(), 1.f / 3);
    // Compared with a later reading rather than a fixed number; the margin of 1 allows for
    // rounding to whole seconds.
    const int seconds = std::stoi(TextOf("WaveProgressView/Text_Time"));
    Wait(5);
    EXPECT_NEAR(std::stoi(TextOf("WaveProgressView/Text_Time")), seconds - 5, 1);
}

TEST_F(Hud, TheJoystickGivesAUnitVectorAtMostAndZeroOnRelease) {
    const EventLog<hero_events::OnRequestPlayerMove> moves;
    // A drag this short stays inside the dead zone and sends no move at all.
    Drag("JoystickView/Field", {10, 0});
    EXPECT_TRUE(moves.empty());

    Drag("JoystickView/Field", {-240, 320});
    // The last move is the zero sent on release, so the drag's end is the one before it. Its
    // offset (-240, 320) has length 400, which gives (-0.6, 0.8).
    ASSERT_GE(moves.size(), 2);
    EXPECT_NEAR(moves[moves.size() - 2].MoveInput.x, -0.6f, 0.01f);
    EXPECT_NEAR(moves[moves.size() - 2].MoveInput.y, 0.8f, 0.01f);
    EXPECT_EQ(moves.back().MoveInput, Vec2(0));
}

TEST_F(Hud, ACameraButtonComesRoundInThreePresses) {
    const EventLog<camera_events::OnRequestCameraZoomChange> requests;
    // The order tells that the camera starts far: the third press has to bring that zoom back.
    for (const auto zoom : {ECameraZoom::Middle, ECameraZoom::Near, ECameraZoom::Far}) {
        Tap("Button_CameraZoom");
        EXPECT_EQ(requests.at(requests.size() - 1).CameraZoom, zoom);
    }
}

TEST_F(Hud, TheBossBarSlidesAndSurvivesABossWithoutHealth) {
    StallAt(305);
    TriggerEvent(hud_events::OnRequestShowBossHealthBar{});
    TriggerEvent(spawner_events::OnBossHpChanged{60, 100});
    // The bar slides to its new value, so it is read only after the slide has had time to end.
    Wait(0.6);
    EXPECT_FLOAT_EQ(Get<Slider>("Slider_Hp").Value(), 0.6f);

    // A maximum of 0 gives no fraction to show; the bar has to go away instead.
    TriggerEvent(spawner_events::OnBossHpChanged{0, 0});
    Wait(0.6);
    EXPECT_FALSE(IsVisible("BossHealthBarView"));
}

TEST_F(Hud, TheClearPopupShowsTheFirstRewardsThatFitAndTheTallySumsThem) {
    StallAt(305);
    // Starts the loot with the odd key -7, then adds 100 of each item in the table, far more
    // entries than the popup has room for.
    ItemCounts loot{{-7, 1}};
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) loot.emplace_back(key, 100);
    TriggerEvent(hud_events::OnRequestShowStageFirstClearPopup(1, loot));
    Wait(0.3);
    EXPECT_EQ(CountShown("StageFirstClearPopupView/Slots"), 15);
    WaitUntilGone("StageFirstClearPopupView");
    // Put away as the popup left.
    const auto slots =
        Scenes::FindAll<StageFirstClearPopupView>().at(0)->Object().GetComponentsInChildren<DrawingItemSlot>();
    EXPECT_EQ(std::ranges::count_if(slots, &DrawingItemSlot::IsShow), 0);
    // A count of 0 still has its slot, though it shows no number.
    TriggerEvent(
        hud_events::OnRequestShowStageFirstClearPopup(1, ItemCounts{{item_keys::Diamond, 0}, {item_keys::Gold, 5}}));
    Wait(0.3);
    // The whole text is just 5, so the diamond slot is there but adds no number.
    EXPECT_EQ(CountShown("StageFirstClearPopupView/Slots"), 2);
    EXPECT_EQ(TextOf("StageFirstClearPopupView/Slots"), "5");

    // The same loot three times has to add up in its slots: 3 times 100 reads 300, and no further
    // slots appear.
    for (int i = 0; i < 3; ++i) TriggerEvent(hud_events::OnAddedRootItem(loot));
    Tap("Button_Loot");
    EXPECT_EQ(CountShown("RootItemPopupView/Content"), 50);
    EXPECT_EQ(TextOf("RootItemPopupView/Slot[0]/Text_Value"), "300");
    // Refreshing empties the tally, so the 7 gold that arrive with the popup still open are all it
    // shows.
    Tap("Button_Refresh");
    TriggerEvent(hud_events::OnAddedRootItem(item_keys::Gold, 7));
    EXPECT_EQ(TextOf("RootItemPopupView/Content"), "7");
}

TEST_F(Hud, OnlyTheConsolesSwitchShowsTheDamageMeter) {
    EXPECT_FALSE(IsVisible("DamageMeterView"));
    // The field tools hold the camera's buttons and the loot, and nothing that reaches the meter.
    EXPECT_FALSE(TryTap("Toggle_DamageMeter"));
    EXPECT_EQ(std::ranges::count_if(Find("Button_CameraView").Parent()->Children(), &SceneObject::IsActive), 3);
    for (const bool isOn : {true, false}) {
        TriggerEvent(DamageMeterPresenter::OnSetDamageMeterState{isOn});
        EXPECT_EQ(IsVisible("DamageMeterView"), isOn);
    }
}

TEST_F(Hud, TheDamageMeterRanksSkillsEvenWithoutDamage) {
    TriggerEvent(DamageMeterPresenter::OnSetDamageMeterState{true});
    // The stage change comes before the damage, so that the hit belongs to the new stage.
    TriggerEvent(stage_events::OnStageChanged{101});
    TriggerEvent(SkillSystem::OnSkillDamaged{3, 0});
    // With a total of 0 there is nothing to divide by, and the slider has to stand at 0.
    EXPECT_EQ(Get<Slider>("DamageMeterView/Slider").Value(), 0);

    // Skill 3 gathers 100 + 250 = 350 and passes skill 5 with 300. The second row's slider is its
    // share of the leader's damage: 300 / 350 = 0.857.
    for (const auto [skill, damage] : {std::pair(3, 100), {5, 300}, {3, 250}}) {
        TriggerEvent(SkillSystem::OnSkillDamaged{skill, damage});
    }
    EXPECT_EQ(TextOf("DamageMeterView/Row[0]"), "350");
    EXPECT_NEAR(Get<Slider>("DamageMeterView/Row[1]/Slider").Value(), 0.857f, 0.001f);

    // A key that no skill has still counts, but its row stays hidden and shows no total.
    TriggerEvent(SkillSystem::OnSkillDamaged{999'999, 1000});
    const auto rows = Find("DamageMeterView").GetComponentsInChildren<SkillDamageMeterSlot>();
    // The unknown key's 1000 ranks first, so its hidden row takes index 0 and skill 3 moves on to
    // index 1.
    ASSERT_GE(rows.size(), 2);
    EXPECT_FALSE(rows[0]->IsShow());
    EXPECT_EQ(rows[0]->CurrentDamage(), 0);
    EXPECT_EQ(rows[1]->CurrentDamage(), 350);
}

TEST_F(Hud, ADefeatFallsBackToARepeatableStageByTimeOrByShortcut) {
    // Stage 307 lies past the best stage 306, so it is still unbeaten, and a defeat there has a
    // lower stage to fall back to.
    StageRewardSystem::Instance().SetBestStage(306);
    for (const bool takesShortcut : {false, true}) {
        StageSystem::Instance().StopAndStartAt(307);
        WaitFor("ContinuePopupView");
        if (takesShortcut) Tap("ContinuePopupView/Button_Growth");
        // The shortcut must bring the stage within 2 seconds; without it the popup may first run
        // out, hence 12.
        WaitUntil([] { return CurrentStage() == 305; }, "the easier stage", takesShortcut ? 2 : 12);
        EXPECT_EQ(IsVisible("GrowthTabView"), takesShortcut);
        EXPECT_TRUE(IsVisible("RepeatMode"));
    }
    // The last round leaves the repeat mode on, so this tap switches it off.
    Tap("StageRepeatView/Toggle_Repeat");
    EXPECT_FALSE(StageSystem::Instance().IsRepeatMode.Value());
}

TEST_F(Hud, TheStageListStaysFilledAfterAJumpAndEntersAStage) {
    StallAt(305);
    Tap("Button_StagePlate");
    // Nothing has been cleared yet.
    for (const char* shortcut : {"Button_ShowRepeat", "Button_ShowChallenge"}) {
        // Moves the list away first, or the shortcut would have nothing to do: from chapter 3 to 4
        // in the first round, from 1 to 2 in the second.
        Tap("StageTabView/Button_Next");
        Tap(shortcut);
        EXPECT_EQ(TextOf("StageTabView/Text_Chapter"), "Chapter 1");
    }
    // There is no chapter before the first, so the button leaves the list where it is.
    Tap("StageTabView/Button_Prev");
    EXPECT_EQ(TextOf("StageTabView/Text_Chapter"), "Chapter 1");

    // Position 0 is the bottom. A jump there skips all between, yet the fifth card must hold stage
    // 50 and end level with the list, with no gap below.
    Get<ScrollArea>("StageTabView/List").SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_EQ(TextOf("StageTabView/Card[4]/Text_Title"), "Stage 50");
    EXPECT_NEAR(RectOf(Find("StageTabView/Card[4]")).WorldRect().Min.y,
                RectOf(Find("StageTabView/List")).WorldRect().Min.y, 1);

    Tap("Button_ShowChallenge");
    Tap("StageTabView/Card[0]/Button_StageSelect");
    WaitUntilGone("StageTabView", 2);
    WaitUntil([] { return CurrentStage() == 101; }, "the chosen stage", 3);
}

TEST_F(Hud, TheStageListKeepsItsPlaceUntilAStageEndsAndTheCurrentCardCannotBeEntered) {
    StageRewardSystem::Instance().SetBestStage(140);
    StallAt(125);
    const auto position = [this] { return Get<ScrollArea>("StageTabView/List").VerticalNormalizedPosition(); };
    Tap("Button_StagePlate");
    Step();
    // Fifty stages lie 49 steps apart. Stage 25 is 24 steps from the top, and the top is 1, so the
    // position is 1 - 24 / 49, about 0.51.
    EXPECT_NEAR(position(), 1 - 24.0f / 49, 0.001f);

    // Stage 25 is the fifth card's.
    ASSERT_EQ(TextOf("StageTabView/Card[4]/Text_Title"), "Stage 25");
    const Button& enter = Get<Button>("StageTabView/Card[4]/Button_StageSelect");
    // The button still takes taps on the current stage's card; it is the tap that leads nowhere,
    // as the open list and the unchanged stage show.
    EXPECT_TRUE(enter.Interactable());
    Tap("StageTabView/Card[4]/Button_StageSelect");
    Wait(1);
    EXPECT_TRUE(IsVisible("StageTabView"));
    EXPECT_EQ(CurrentStage(), 125);

    // Scrolled away from the current stage, then closed and opened again with the stage still
    // running: the list must not jump back.
    Get<ScrollArea>("StageTabView/List").SetVerticalNormalizedPosition(0);
    Back();
    WaitUntilGone("StageTabView", 2);
    Tap("Button_StagePlate");
    Step();
    EXPECT_NEAR(position(), 0, 0.001f);

    Back();
    WaitUntilGone("StageTabView", 2);
    // A new stage does move the list. Stage 10 is 9 steps down, so 1 - 9 / 49, about 0.82.
    StallAt(110);
    Tap("Button_StagePlate");
    Step();
    EXPECT_NEAR(position(), 1 - 9.0f / 49, 0.001f);
}

TEST_F(Hud, TheOfflinePopupShowsEachPayout) {
    // The player is away for 30 hours, but the popup grants no more than its cap of 20.
    ComeBackAfter(30 * 3600);
    EXPECT_EQ(TextOf("OfflineRewardView/Text_Time"), "You were away for 20h");
    LocalizationManager::SetLanguage(languages::Japanese);
    EXPECT_THAT(TextOf("OfflineRewardView/Text_MaxTime"), HasSubstr("20時間")) << "The cap follows the language";
    // Set back at once, because the texts checked after this are English.
    LocalizationManager::SetLanguage(languages::English);
    Tap("OfflineRewardView/Button_Ok");
    WaitUntilGone("OfflineRewardView");

    // 3900 seconds are 1 hour and 5 minutes. The popup has to come up again in the running game,
    // without a restart.
    ShiftClock(3900);
    WaitFor("OfflineRewardView", 5);
    EXPECT_THAT(TextOf("OfflineRewardView/Text_Time"), HasSubstr("1h 5m"));
}

TEST_F(Hud, ADungeonIsEnteredClearedAndSweptFromItsCard) {
    const int ticket = GetSweepItemKey(EDungeonType::Treasure);
    StageRewardSystem::Instance().SetBestStage(110);
    Grant(ticket, 5);
    Tap("Button_Dungeons");
    EXPECT_FALSE(Get<Button>("Card_Gold/Button_Skip").Interactable());
    EXPECT_EQ(TextOf("Card_Gold/Button_Skip"), "Sweep");
    EXPECT_THAT(TextOf("Card_Gold/RewardList_Sweep"), HasSubstr("once cleared"));
    Tap("Card_Gold/Button_Right");
    // The next level cannot be started before the one below it is cleared.
    EXPECT_FALSE(Get<Button>("Card_Gold/Button_Start").Interactable());
    Tap("Card_Gold/Button_Left");

    MakeHeroMighty();
    Tap("Card_Gold/Button_Start");
    WaitForScene("Dungeon_Gold");
    WaitFor("Text_Kills");
    WaitForScene(scene_names::Stage);
    EXPECT_EQ(TextOf("Card_Gold/Text_Chapter"), "Level 2");
    // The card shows the next level, and its button says which one a sweep takes.
    EXPECT_EQ(TextOf("Card_Gold/Button_Skip"), "Sweep Level 1");
    Tap("Card_Gold/Button_Right");
    EXPECT_EQ(TextOf("Card_Gold/Button_Skip"), "Sweep Level 1");
    Tap("Card_Gold/Button_Left");

    const EventLog<dungeon_events::OnSweeped> sweeps;
    Tap("Card_Gold/Button_Skip");
    // Max puts all five tickets into one sweep, so a single event is sent and none are left. That
    // alone disables the button again, though level 1 stays cleared.
    Tap("DungeonSweepRewardPopupView/Button_Max");
    Tap("DungeonSweepRewardPopupView/Button_Sweep");
    ASSERT_EQ(sweeps.size(), 1);
    EXPECT_EQ(sweeps[0].DungeonID, FirstGold);
    EXPECT_EQ(Owned(ticket), 0);
    EXPECT_FALSE(Get<Button>("Card_Gold/Button_Skip").Interactable());
}

TEST_F(Hud, LeavingADungeonReopensItsCardAndLeavingAnAdvancementTheGrowthTab) {
    StageRewardSystem::Instance().SetBestStage(120);
    // Enters a dungeon by its key and leaves through the exit button and its dialog. The automatic
    // entry toggle belongs to the ordinary dungeons, whose keys lie below the advancement base.
    const auto visit = [this](int key, const std::string& scene) {
        TriggerEvent(dungeon_events::OnRequestStartDungeon{key});
        WaitForScene(scene);
        WaitFor("Button_Exit");
        EXPECT_EQ(IsVisible("Toggle_AutoEnter"), key < AdvancementDungeonKeyBase);
        Tap("Button_Exit");
        Tap("WindowOkNoView/Button_Ok");
        WaitForScene(scene_names::Stage);
    };
    visit(400001, "Dungeon_Magic");
    WaitFor("DungeonEnterPopupView/Card_Magic", 3);
    // The popup alone is not enough: it must open on the card of the dungeon just left.
    EXPECT_FALSE(IsVisible("DungeonEnterPopupView/Card_Gold"));

    visit(AdvancementDungeonKeyBase + 1, "Dungeon_Advancement");
    WaitFor("GrowthTabView", 3);
    EXPECT_FALSE(IsVisible("DungeonEnterPopupView"));
}

}  // namespace
}  // namespace lf::playtest
