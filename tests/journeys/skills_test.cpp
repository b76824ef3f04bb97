/*
 * Plays the skills inside a running battle, from the cast request down to the hits, the cooldown,
 * the deck and the level. A test first brings up a stage in which neither side can win soon,
 * usually waits until the hero stands at a target, then casts by raising a UseRequest event or by
 * tapping the interface. What follows is read from the skill, stage and stat singletons, the
 * effects in the scene and the text on screen. Those singletons outlast a stage restart, so some
 * tests start a second fight on purpose to see what carries over.
 */
#include <fmt/format.h>

#include "battle/cutscene/cutscene_system.h"
#include "battle/monsters/monster_controller.h"
#include "battle/skills/ai_actino_player_use_skill.h"
#include "battle/skills/base_skill.h"
#include "battle/skills/character_player_skill.h"
#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/hero_events.h"
#include "contracts/item_keys.h"
#include "engine/canvas/button.h"
#include "growth/skills/skill_system.h"
#include "journeys/battle_journey.h"
#include "kit/brains/ai_brain.h"
#include "kit/level_manager.h"
#include "ui/framework/red_dots/red_dot_system.h"

namespace lf::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UseRequest = SkillSystem::OnRequestUseSkill;

class SkillJourney : public BattleJourney {
protected:
    // With automatic casting on, the bar would send requests of its own and upset the counts of
    // effects and hits. The bar test switches it back on by tapping the toggle.
    SkillJourney() { Skills().IsAutoSkill.Set(false); }

    static SkillSystem& Skills() { return SkillSystem::Instance(); }
    static CharacterSkill& Skill(int key) { return *Skills().GetSkill(key); }
    // Looked up again at each call, so no test holds a reference to a hero across a stage restart.
    // A player must exist, since the result is dereferenced unchecked.
    static Character& Hero() { return *LevelManager::FindPlayer(); }
    static std::vector<BaseSkill*> EffectsInFlight() { return Scenes::FindAll<BaseSkill>(false); }
    // Keeps the deck's own iteration order and drops the places, so ElementsAre(1, 2) checks the
    // order as well as the content.
    static std::vector<int> KeysIn(int deckIndex) {
        std::vector<int> keys;
        for (const auto& [place, key] : *Skills().GetSkillDeck(deckIndex)) keys.push_back(key);
        return keys;
    }

    // A fresh stage whose first wave neither falls nor wins.
    void StartEndlessFight() {
        Boost(EStats::HP, 1'000'000'000);
        Boost(EStats::Hit, 100'000);
        // Must listen before the restart, or a change announced during the call would be lost.
        EventLog<stage_events::OnStageChanged> changes;
        StageSystem::Instance().StopAndStartAt(MakeStageKey(1, 1));
        // Monsters alone would not prove a new wave, because those of the previous stage may still
        // be listed. The stage change has to be seen too.
        WaitUntil([&] { return !changes.empty() && !SpawnerSystem::Instance().Monsters().empty(); }, "a wave");
        // The twelve-skill test comes through here twelve times, and without this the listeners
        // would pile up.
        _tougheners.Clear();
        const auto toughen = [] {
            for (const auto& [id, monster] : SpawnerSystem::Instance().Monsters()) {
                // The inner assignment raises the maximum first, and its result is then set as the
                // current health, so both end at a billion.
                monster->GetHealth().SetHealth(monster->GetHealth().MaximumHealth = 1'000'000'000);
            }
        };
        // The first wave is already there and its spawn events are past, so it is handled
        // directly. Later spawns run the same lambda, which captures nothing and so can outlive
        // this call.
        toughen();
        _tougheners.Listen<SpawnerSystem::OnMonsterSpawned>(toughen);
    }
    void WaitForMelee() {
        // HasLivingTarget comes before the distance, so the target is not dereferenced when there
        // is none.
        const auto isAtTarget = [](const AIBrain& brain) {
            return brain.CurrentStateName() == "Fight" && brain.HasLivingTarget() &&
                   glm::distance(brain.Object().Position(), brain.Target()->Position()) < 4;
        };
        WaitUntil([&] { return isAtTarget(*Hero().Brain()); }, "the fight");
    }
    void OpenSkillPage() {
        Tap("MainMenuView/Toggle_Growth");
        Tap("GrowthTabView/Tap_Skill");
    }

    Scope _tougheners;
};

TEST_F(SkillJourney, EverySkillStrikesItsTargetOnceForEachOfItsHitsAndLetsTheHeroGo) {
    for (int key = 1; key <= 12; ++key) {
        SCOPED_TRACE(key);
        StartEndlessFight();
        WaitForMelee();
        Wait(1);
        std::vector<int> hits;
        // Bound to this stage's target, so it is made anew for each skill. It is declared after
        // the vector it writes to and is therefore destroyed first.
        const auto watch = Hero().Brain()->TargetCharacter()->GetHealth()->OnSkillDamage.Subscribe(
            [&](int skillID, const BigWrapper&) { hits.push_back(skillID); });

        TriggerEvent(UseRequest{key});
        ASSERT_EQ(EffectsInFlight().size(), 1u);
        // The stat counts ten-thousandths: 20000 * 0.0001 = 2, which is twice the final damage.
        EXPECT_EQ(EffectsInFlight()[0]->CurrentDamage(),
                  StatSystem::Instance().FinalDamage().Value() * (Skill(key).GetStat() * 0.0001));
        Wait(0.2);
        EXPECT_EQ(Hero().Condition(), ECharacterCondition::Frozen);
        Wait(2.5);

        // Round brackets matter here: a count of 3 for key 7 gives {7, 7, 7}, while braces would
        // give {3, 7}. An extra hit, a lost one or one from another skill fails the comparison.
        EXPECT_EQ(hits, std::vector<int>(Skill(key).GetHitCount(), key));
        EXPECT_EQ(Hero().Condition(), ECharacterCondition::Normal);
        EXPECT_TRUE(EffectsInFlight().empty());
    }
}

TEST_F(SkillJourney, RequestsThatWaitedForATargetCastOnce) {
    StartEndlessFight();
    WaitForMelee();
    TriggerEvent(hero_events::OnRequestPlayerMove{Vec2(0, 0.2f)});  // steering drops the target
    for (int i = 0; i < 3; ++i) TriggerEvent(UseRequest{2});
    EXPECT_TRUE(EffectsInFlight().empty());

    // A zero vector ends the steering. The hero then finds a target again, and the three waiting
    // requests must come out as one cast.
    TriggerEvent(hero_events::OnRequestPlayerMove{Vec2(0)});
    Wait(0.3);
    EXPECT_EQ(EffectsInFlight().size(), 1u);
}

TEST_F(SkillJourney, TheHeroFightsOnWithSkillsWhileABossMakesItsEntrance) {
    StartEndlessFight();
    WaitForMelee();
    const auto& monsters = SpawnerSystem::Instance().Monsters();
    const auto other = std::ranges::find_if(
        monsters, [](const auto& entry) { return &entry.second->Object() != Hero().Brain()->Target(); });
    // With a single monster in the wave there is no second one, and the next line would
    // dereference the end iterator.
    ASSERT_NE(other, monsters.end());
    TriggerEvent(CutsceneSystem::OnRequestCutsceneStart{ECutsceneType::BossCutScene, other->first});
    ASSERT_TRUE(CutsceneSystem::IsAnyPlaying());

    TriggerEvent(UseRequest{1});
    Wait(0.2);
    // Checked again after the wait, so the effect below is known to have appeared while the
    // cutscene was still running.
    EXPECT_TRUE(CutsceneSystem::IsAnyPlaying());
    EXPECT_EQ(EffectsInFlight().size(), 1u);
}

TEST_F(SkillJourney, OutOfRangeCostsNoCooldownAndDoesNotKeepTheHeroFromFighting) {
    StartEndlessFight();
    WaitForMelee();
    // Twelve units away is well outside the four that WaitForMelee accepts.
    Hero().Object().SetPosition(Hero().Brain()->Target()->Position() + Vec3(0, 0, -12));
    TriggerEvent(UseRequest{1});

    EXPECT_TRUE(Hero().Object().Require<AIActinoPlayerUseSkill>("Brain").NeedToMoveTarget().Value());
    // The cooldown can still be started, so the refused cast has not spent it, though the skill is
    // unusable from here.
    EXPECT_TRUE(Skill(1).CanStartCoolTime());
    EXPECT_FALSE(Skill(1).CanUse());
    Wait(0.2);
    WaitForMelee();
}

TEST_F(SkillJourney, ACastCutShortLeavesNoLockAndNoOldTimer) {
    StartEndlessFight();
    WaitForMelee();
    TriggerEvent(UseRequest{7});
    Wait(0.2);
    TriggerEvent(UseRequest{1});
    ASSERT_EQ(EffectsInFlight().size(), 1u) << "a cast locks the others out";

    // Opened only now, so hits landed before the interruption don't count. Any logged afterwards
    // would come from a timer that outlived its effect.
    EventLog<SkillSystem::OnSkillDamaged> hits;
    EffectsInFlight()[0]->Object().Hide();
    Hero().Object().Hide();
    Step();
    Hero().Object().Show();
    Wait(1);
    EXPECT_TRUE(hits.empty());
    EXPECT_FALSE(Hero().FindAbility<CharacterPlayerSkill>()->LockSkill.Value());
    EXPECT_EQ(Hero().Condition(), ECharacterCondition::Normal);
}

TEST_F(SkillJourney, TheBarFiresOnTapOrInTurnAndIsReadyAgainForTheNextStage) {
    StartEndlessFight();
    WaitForMelee();
    EventLog<UseRequest> requests;
    Wait(1.5);
    Tap("SkillUseDeckView/Slot_2/Button_Equipped");
    // The second tap falls in the cooldown the first one began and must raise no request.
    Tap("SkillUseDeckView/Slot_2/Button_Equipped");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(TextOf("SkillUseDeckView/Slot_2"), "8");

    StartEndlessFight();
    WaitForMelee();
    // Emptied after the new stage has started, so the counts begin with the automatic casts.
    requests.clear();
    Tap("SkillAutoView/Toggle_Auto");
    Wait(0.7);
    EXPECT_EQ(requests.size(), 1u);
    Wait(3);
    // Casts come one at a time: one request by 0.7 s and the second by 3.7 s. The second is skill
    // 2, whose slot showed a cooldown of 8 in the fight before.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].SkillID, 2);
}

TEST_F(SkillJourney, DeckEditsCountOnlyWhenConfirmedAndSurviveASecondTap) {
    // Skill 3 opens at stage 1-6, as the levelling test reads from its locked window, so it can be
    // put in a deck here.
    StageRewardSystem::Instance().SetBestStage(MakeStageKey(1, 6));
    StartEndlessFight();
    Tap("SkillUseDeckView/Slot_3/Button_Unequipped");
    Tap("SkillEquipPopupView/Skill_3");
    // Closing without confirming must throw the choice away, leaving the deck as it was.
    Tap("SkillEquipPopupView/Button_Close");
    WaitUntilGone("SkillEquipPopupView");
    EXPECT_THAT(KeysIn(1), ElementsAre(1, 2));

    Tap("SkillUseDeckView/Slot_3/Button_Unequipped");
    EXPECT_THAT(TextOf("SkillEquipPopupView/Skill_4"), HasSubstr("1-14"));
    Tap("SkillEquipPopupView/Toggle_Deck2");
    Tap("SkillEquipPopupView/Skill_3");
    auto& confirm = Find("SkillEquipPopupView/Button_Confirm").RequireComponent<Button>();
    Tap(confirm.Object());
    // Emitting the signal directly delivers a second click even if the popup is already on its way
    // out. The reference was taken beforehand for this.
    confirm.Clicked.Emit();
    WaitUntilGone("SkillEquipPopupView");
    EXPECT_THAT(KeysIn(1), ElementsAre(1, 2));
    EXPECT_THAT(KeysIn(2), ElementsAre(3));

    Tap("SkillUseDeckView/Toggle_Deck2");
    EXPECT_EQ(Skills().CurrentSkillDeckIndex.Value(), 2);
    // Switching decks starts the cooldown of the skills it brings in, so a switch gives no free
    // cast.
    EXPECT_FALSE(Skill(3).CanStartCoolTime());
    EXPECT_EQ(Skill(3).CooldownTimer().Value()->Duration(), 10);
}

TEST_F(SkillJourney, LevellingNeedsThePriceAndShowsTheNewNumbers) {
    const auto isDotLit = [] { return RedDotSystem::Instance().IsDisplay("GROWTH_SKILL_ACTIVE_SLOT_01"); };
    StartEndlessFight();
    OpenSkillPage();
    Tap("GrowthSkillTabView/Skill_3");
    EXPECT_THAT(TextOf("WindowOkNoView"), HasSubstr("1-6"));
    Back();

    Tap("GrowthSkillTabView/Button_Enchant");
    EXPECT_THAT(TextOf("Text_CurrentStat"), HasSubstr("200.00%"));
    EXPECT_THAT(TextOf("Text_NextStat"), HasSubstr("230.00%"));
    // Nothing has been granted yet, so this tap must bring up a window instead of a level.
    Tap("SkillEnchantPopupView/Button_Enchant");
    WaitFor("WindowOkNoView", Patience);
    Back();
    EXPECT_FALSE(isDotLit());

    // The book's key is the base plus the skill's number, so this grants one book for skill 1.
    Script(fmt::format("grant {} 500\ngrant {} 10\ngrant {} 1", item_keys::Gold, item_keys::MagicShard,
                       item_keys::SkillBookBase + 1));
    EXPECT_TRUE(isDotLit());
    Tap("SkillEnchantPopupView/Button_Enchant");
    EXPECT_EQ(Skill(1).Level().Value(), 1);
    EXPECT_THAT(TextOf("Text_CurrentStat"), HasSubstr("230.00%"));
    EXPECT_FALSE(isDotLit());

    // Two steps from skill 1: the first can reach the second skill, and only the next one meets
    // the lock.
    for (int i = 0; i < 2; ++i) Tap("SkillEnchantPopupView/Button_Right");
    EXPECT_EQ(TextOf("SkillEnchantPopupView/Text_SkillName"), "Lightning Strike") << "the third is locked";
}

}  // namespace
}  // namespace lf::playtest
