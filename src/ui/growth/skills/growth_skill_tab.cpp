/*
 * Keeps the list of skill slots and draws levels, locks, red dots and the bonus bar from the skill
 * systems. OnInitialize collects the slots with their keys, then wires each one to its level and
 * to items that pay for it. Showing the page or updating a skill redraws locks, bonus and dots; a
 * new stage or player level touches the locks only while the page is in sight. Taps on a slot and
 * on the enchant button share one path, which opens the popup or explains the lock.
 */
#include "ui/growth/skills/growth_skill_tab.h"

#include <fmt/format.h>

#include "contracts/item_keys.h"
#include "contracts/progress_events.h"
#include "contracts/stage_events.h"
#include "growth/inventory/inventory_system.h"
#include "growth/skills/skill_level_buff_system.h"
#include "growth/skills/skill_system.h"
#include "ui/growth/skills/skill_enchant_popup.h"
#include "ui/growth/skills/skill_equip_popup.h"

namespace lf {
namespace {

constexpr char NoNextLevel[] = "max";
constexpr double PercentPerBasisPoint = 0.01;

CharacterSkill& SkillOf(int skillKey) { return SkillSystem::Instance().Skills().at(skillKey); }

// Active keys serve as slot numbers directly, passive ones are renumbered from 1: key 3 ends in
// ACTIVE_SLOT_03, key 104 in PASSIVE_SLOT_05.
void UpdateRedDot(int skillKey) {
    const bool canUpgrade = SkillSystem::Instance().CanUpgradeSkill(skillKey);
    const ESkillType type = SkillOf(skillKey).SkillType();
    if (type == ESkillType::Active) {
        SetRedDot(fmt::format("GROWTH_SKILL_ACTIVE_SLOT_{:02}", skillKey), canUpgrade);
    } else if (type == ESkillType::Passive) {
        const int number = skillKey - GrowthSkillTabView::FirstPassiveKey + 1;
        SetRedDot(fmt::format("GROWTH_SKILL_PASSIVE_SLOT_{:02}", number), canUpgrade);
    }
}

void OpenOrExplainLock(int skillKey) {
    if (SkillSystem::Instance().IsSkillLock(skillKey)) return ShowSkillLockNotice(SkillOf(skillKey).Peek());
    TriggerEvent(SkillEnchantPopupPresenter::OnRequestOpenSkillEnchantPopup{skillKey});
}

// A missing row counts as -1, so the bar starts at -1 while there is no current row.
float NeededLevels(const SkillLevelBuffDataField* row) { return row ? static_cast<float>(row->Needs_Level) : -1; }

}  // namespace

// Actives go first, and OnEnchantButton relies on that when it looks at the front slot.
GrowthSkillTabView::KeyedSlots GrowthSkillTabView::Slots() const {
    KeyedSlots slots = Slots(ESkillType::Active);
    for (const auto& passive : Slots(ESkillType::Passive)) slots.push_back(passive);
    return slots;
}

GrowthSkillTabView::KeyedSlots GrowthSkillTabView::Slots(ESkillType type) const {
    if (type == ESkillType::None) return {};
    const bool isActive = type == ESkillType::Active;
    // Keys run on in the order FindAll returns the slots: actives 1, 2, 3, passives 100, 101, 102.
    // Reordering the slots therefore changes which skill each one shows.
    int key = isActive ? FirstActiveKey : FirstPassiveKey;
    KeyedSlots slots;
    for (SkillSlot* slot : FindAll<SkillSlot>(isActive ? "ActiveSkills" : "PassiveSkills")) {
        slots.emplace_back(key++, slot);
    }
    return slots;
}

void GrowthSkillTabPresenter::OnInitialize() {
    // Filled before anything else, because the handlers and the SetupSlot loop below all walk this
    // list.
    _slots = View().Slots();
    Listen<SkillSystem::OnUpdateSkill>([this] {
        ResetLockState();
        UpdateUIWithBonusLevel();
        UpdateRedDots();
    });
    Listen<stage_events::OnStageChanged>([this] {
        // A hidden page can skip the locks, since showing it resets them.
        if (IsViewInSight()) ResetLockState();
        // Gold is part of the price too, but changes far too often to be watched.
        UpdateRedDots();
    });
    Listen<progress_events::OnLevelUpdated>([this] {
        if (IsViewInSight()) ResetLockState();
    });
    OnClick(View().EquipButton, [this] { OnEquipButton(); });
    OnClick(View().EnchantButton, [this] { OnEnchantButton(); });
    for (const auto& [key, slot] : _slots) SetupSlot(key, *slot);
    OnShown([this] {
        ResetLockState();
        UpdateUIWithBonusLevel();
        UpdateRedDots();
    });
}

void GrowthSkillTabPresenter::OnEquipButton() const {
    TriggerEvent(SkillEquipPopupPresenter::OnRequestOpenSkillEquipPopup{});
}

void GrowthSkillTabPresenter::SetupSlot(int skillKey, SkillSlot& slot) {
    const CharacterSkill& skill = SkillOf(skillKey);
    slot.SetSkill(skill);
    Observe(skill.Level(), [&slot](int level) { slot.SetLevel(level); });
    OnClick(slot.Button, [skillKey] { OpenOrExplainLock(skillKey); });
    // Each skill watches its own book and the shared shard, so a change in shards updates the dots
    // of all slots.
    for (const int itemKey : {item_keys::SkillBookBase + skillKey, item_keys::MagicShard}) {
        Observe(InventorySystem::Instance().GetItem(itemKey).Quantity(), [skillKey] { UpdateRedDot(skillKey); });
    }
}

void GrowthSkillTabPresenter::ResetLockState() const {
    for (const auto& [key, slot] : _slots) slot->SetLock(SkillOf(key).Peek(), SkillSystem::Instance().IsSkillLock(key));
}

void GrowthSkillTabPresenter::UpdateRedDots() const {
    for (const auto& [key, slot] : _slots) UpdateRedDot(key);
}

void GrowthSkillTabPresenter::UpdateUIWithBonusLevel() const {
    auto& bonuses = SkillLevelBuffSystem::Instance();
    // Called before the rows are read, so that the bar is drawn from the updated buff.
    bonuses.UpdateLevelBuff();
    const SkillLevelBuffDataField* row = bonuses.GetField();
    if (!row) return;

    SkillLevelSlider& display = View().Bonus;
    const int total = SkillSystem::Instance().GetSkillTotalLevel();
    // On the last level there is no further range to fill, so the bar is pinned full, at 1 between
    // 0 and 1. Otherwise it runs between the needs of two rows: with 20 and 50, a total of 35
    // fills half of it.
    const bool isLast = SkillLevelBuffSystem::IsLastLevel(row->Level);
    const float next = NeededLevels(bonuses.GetNextFieldOrNull());
    display.Text_Level.SetFormat(row->Level);
    display.Slider.SetMinValue(isLast ? 0 : NeededLevels(bonuses.GetCurrentFieldOrNull()));
    display.Slider.SetMaxValue(isLast ? 1 : next);
    display.Slider.SetValue(isLast ? 1 : static_cast<float>(total));
    display.Text_Exp.SetFormat(total, isLast ? NoNextLevel : ToText(next));
    // A Multiply_Stat of 1200 basis points comes to 12 percent.
    display.Text_SkillStrength.SetFormat((BigWrapper(row->Multiply_Stat) * PercentPerBasisPoint).Round().ToString());
}

void GrowthSkillTabPresenter::OnEnchantButton() const {
    // The front slot is an active one, so its visibility tells which of the two lists is open. The
    // list must not be empty here.
    const bool showsActives = _slots.front().second->Object().IsActiveInHierarchy();
    OpenOrExplainLock(showsActives ? GrowthSkillTabView::FirstActiveKey : GrowthSkillTabView::FirstPassiveKey);
}

}  // namespace lf
