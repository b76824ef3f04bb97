/*
 * Takes one walk through the skill screens and another through the cast of each active skill. Both
 * make the hero sturdy and grant materials before levelling skills. The first goes through the
 * enchant and equip popups by taps, while the second levels and casts by events and taps nothing,
 * so its pictures follow the cast closely.
 */
#include <fmt/format.h>

#include "battle/stage/stage_reward_system.h"
#include "battle/stage/stage_system.h"
#include "contracts/item_keys.h"
#include "growth/skills/skill_system.h"
#include "growth/stats/stat_system.h"
#include "playtest/tour/tour.h"

namespace lf::playtest {
namespace {

// The effects walk casts keys 1 to 12, so active skills must hold these keys without a gap.
constexpr int ActiveSkills = 12;

void MakeHeroSturdy() { TriggerEvent(StatSystem::OnRequestAddStatModifier{EStats::HP, {"tour", 1'000'000'000}}); }

// A level's price is made of the skill's own book, magic shards and gold. For skill 11 the book is
// SkillBookBase + 11. Two billion still fits a 32-bit int, whose limit is 2,147,483,647.
void GrantPriceOfAllLevels(Tour& tour, int skillKey) {
    for (const int item : {item_keys::SkillBookBase + skillKey, item_keys::MagicShard, item_keys::Gold}) {
        tour.Run(fmt::format("grant {} 2000000000", item));
    }
}

}  // namespace

void TourSkills(Tour& tour) {
    tour.Run("start");
    tour.Visit("SkillUseDeckView", {}, 4);
    tour.Tap("SkillAutoView/Toggle_Auto");
    tour.Visit("SkillAutoView");

    MakeHeroSturdy();
    StageSystem::Instance().StopAndStartRepeatAt(MakeStageKey(1, 1));
    StageRewardSystem::Instance().SetBestStage(MakeStageKey(1, 35));
    tour.Step();
    tour.WaitUntilGone("UnlockScreenView");
    tour.Run(fmt::format("grant {} 3", item_keys::SkillBookBase + 4));
    tour.Tap("MainMenuView/Toggle_Growth");
    tour.Tap("GrowthTabView/Tap_Skill");
    tour.Tap("GrowthSkillTabView/Skill_4");
    tour.Visit("SkillEnchantPopupView");
    // Shards and gold belong to no single skill, so this grant for skill 1 also supplies them for
    // the enchant of skill 4 in the next step.
    GrantPriceOfAllLevels(tour, 1);
    tour.Tap("SkillEnchantPopupView/Button_Enchant");
    // The popup stands at skill 4; three taps, for key 4, 3 and 2, bring it to skill 1, whose
    // books were granted. The loop after it checks skill 1 and would not end on another page.
    for (int key = 4; key > 1; --key) tour.Tap("SkillEnchantPopupView/Button_Left");
    while (!SkillSystem::Instance().IsSkillMaxLevel(1)) tour.Tap("SkillEnchantPopupView/Button_Enchant");
    tour.Visit("SkillEnchantPopupView", "max");

    tour.Tap("SkillEnchantPopupView/Button_Equip");
    tour.Tap("SkillEquipPopupView/Skill_4");
    tour.Tap("SkillEquipPopupView/Skill_6");
    tour.Visit("SkillEquipPopupView");
    tour.Tap("SkillEquipPopupView/Button_Confirm");
    tour.Visit("GrowthSkillTabView");
    tour.Tap("GrowthSkillTabView/Toggle_Passive");
    tour.Visit("GrowthSkillTabView", "passive");
    tour.Tap("GrowthSkillTabView/Button_Enchant");
    tour.Visit("WindowOkNoView", "locked-skill");
}

// Each active skill at three moments, against monsters that outlast it.
void TourSkillEffects(Tour& tour) {
    tour.Run("start");
    auto& skills = SkillSystem::Instance();
    skills.IsAutoSkill.Set(false);
    MakeHeroSturdy();
    const int tornado = 11;
    GrantPriceOfAllLevels(tour, tornado);
    while (skills.CanUpgradeSkill(tornado) && !skills.IsSkillMaxLevel(tornado)) {
        TriggerEvent(SkillSystem::OnRequestLevelUpSkill{tornado});
    }

    for (int key = 1; key <= ActiveSkills; ++key) {
        // Starting the stage anew gives each skill a fresh fight. Chapter 1, stage 50 has key 150.
        StageSystem::Instance().StopAndStartAt(MakeStageKey(1, 50));
        tour.Wait(4.5);
        TriggerEvent(SkillSystem::OnRequestUseSkill{key});
        // Once the skill can no longer start its cooldown, the cast has begun; the pictures are
        // timed from here.
        tour.WaitUntil([&] { return !skills.GetSkill(key)->CanStartCoolTime(); }, "the cast", Tour::Patience);
        for (const char* moment : {"begun", "midway", "waning"}) {
            // Each visit rests 0.36 seconds, so the three pictures come at least that far apart.
            // Skill 3 gives names such as SkillUseDeckView-skill03-midway.png.
            tour.Visit("SkillUseDeckView", fmt::format("skill{:02}-{}", key, moment), 0.36);
        }
    }
}

}  // namespace lf::playtest
