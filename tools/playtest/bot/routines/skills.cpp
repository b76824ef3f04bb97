/*
 * Keeps the hero's skills in order: turns auto skills on, levels what can be levelled and puts the
 * strongest active skills in the deck. Checks and actions share their helpers, NextToLevel for the
 * levels and BestDeck with Holds for the deck, so an action goes by the same rule that made it
 * worthwhile.
 */
#include <algorithm>

#include <fmt/format.h>

#include "growth/skills/skill_system.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/routines/quests.h"

namespace lf::playtest {
namespace {

void OpenSkillPage(Bot& bot) {
    bot.Tap("MainMenuView/Toggle_Growth");
    bot.Tap("GrowthTabView/Tap_Skill");
}

bool CanLevelUp(int key) {
    const auto& skills = SkillSystem::Instance();
    return !skills.IsSkillLock(key) && !skills.IsSkillMaxLevel(key) && skills.CanUpgradeSkill(key);
}

// The later skills are the stronger, so they get the shards first. Null when none can be levelled.
const CharacterSkill* NextToLevel() {
    const CharacterSkill* choice = nullptr;
    // The loop runs to the end on purpose, so the last match wins. If skills 3 and 5 can be
    // levelled and 8 cannot, the choice is 5.
    for (const auto& [key, skill] : SkillSystem::Instance().Skills()) {
        if (CanLevelUp(key)) choice = &skill;
    }
    return choice;
}

void LevelSkills(Bot& bot) {
    OpenSkillPage(bot);
    // Asked afresh each round, because levelling changes what can still be levelled. The loop ends
    // when nothing is left.
    while (const CharacterSkill* skill = NextToLevel()) {
        const int key = skill->Key();
        const bool isActive = skill->SkillType() == ESkillType::Active;
        bot.Tap(fmt::format("GrowthSkillTabView/Toggle_{}", isActive ? "Active" : "Passive"));
        bot.Tap(fmt::format("GrowthSkillTabView/Skill_{}", key));
        bot.Tap("SkillEnchantPopupView/Button_Enchant");
        bot.TapWhile("SkillEnchantPopupView/Button_Enchant", [key] { return CanLevelUp(key); });
        bot.Tap("SkillEnchantPopupView/Button_Close");
        // The popup must be gone before the next round taps the page behind it.
        bot.WaitUntilGone("SkillEnchantPopupView", Bot::Patience);
    }
}

double DamagePerSecond(int key) {
    const CharacterSkill& skill = *SkillSystem::Instance().GetSkill(key);
    // Damage of one cast over its cooldown: a stat of 300 with 2 hits every 6 seconds gives 100.
    return skill.GetStat().ToF64() * skill.GetHitCount() / skill.GetCoolTime();
}

std::vector<int> BestDeck() {
    auto& skills = SkillSystem::Instance();
    std::vector<int> keys;
    for (const auto& [key, skill] : skills.Skills()) {
        if (skill.SkillType() == ESkillType::Active && !skills.IsSkillLock(key)) keys.push_back(key);
    }
    // Strongest first, so that the cut below drops the weakest. A list shorter than the slots is
    // left as it is, since resize would pad it with zero keys.
    std::ranges::sort(keys, std::greater{}, DamagePerSecond);
    if (std::ssize(keys) > SkillSystem::SlotCount) keys.resize(SkillSystem::SlotCount);
    return keys;
}

bool Holds(const SkillSystem::Deck& deck, int key) {
    return std::any_of(deck.begin(), deck.end(), [key](const auto& place) { return place.second == key; });
}

bool ShouldEditDeck() {
    const auto isInDeck = [](int key) { return Holds(*SkillSystem::Instance().GetCurrentSkillDeck(), key); };
    // Only membership counts, not the order of the places. A quest that asks for equipping makes
    // the edit worthwhile even when the deck is already the best.
    return !std::ranges::all_of(BestDeck(), isInDeck) || IsQuestAsking(ECompletionType::EquipAnySkill);
}

void EditDeck(Bot& bot) {
    const std::vector<int> best = BestDeck();
    const SkillSystem::Deck& deck = *SkillSystem::Instance().GetCurrentSkillDeck();
    OpenSkillPage(bot);
    bot.Tap("GrowthSkillTabView/Button_Equip");
    for (const auto& [place, key] : deck) {
        // Key 0 is a place with nothing to take off. The buttons count from 1, so place 0 is
        // Place_1.
        const bool isOutdone = key != 0 && std::ranges::count(best, key) == 0;
        if (isOutdone) bot.Tap(fmt::format("SkillEquipPopupView/Place_{}/Button_UnEquip", place + 1));
    }
    // Newcomers are tapped after the outdone skills have left, when their places are free.
    for (const int key : best) {
        if (!Holds(deck, key)) bot.Tap(fmt::format("SkillEquipPopupView/Skill_{}", key));
    }
    bot.Tap("SkillEquipPopupView/Button_Confirm");
}

}  // namespace

void AddSkillRoutines(std::vector<Routine>& routines) {
    routines.push_back({"auto skills", 5, [](Bot&) { return !SkillSystem::Instance().IsAutoSkill.Value(); },
                        [](Bot& bot) { bot.Tap("SkillAutoView/Toggle_Auto"); }});
    routines.push_back({"skill levels", 45, [](Bot&) { return NextToLevel() != nullptr; }, LevelSkills});
    routines.push_back({"skill deck", 10, [](Bot&) { return ShouldEditDeck(); }, EditDeck});
}

}  // namespace lf::playtest
