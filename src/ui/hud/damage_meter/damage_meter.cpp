/*
 * Adds up damage per skill and shows the totals as ranked rows. Every hit goes into the list, even
 * while the panel is out of sight, and showing the panel brings the rows up to date. A new stage
 * or dungeon run empties the list.
 */
#include "ui/hud/damage_meter/damage_meter.h"

#include <algorithm>

#include "contracts/dungeon_events.h"
#include "contracts/stage_events.h"
#include "foundation/enumerable_utils.h"
#include "growth/skills/skill_system.h"

namespace lf {

void SkillDamageMeterSlot::Configure(int skillID, const BigWrapper& damage, float share) {
    const auto skill = SkillSystem::Instance().SafeGetSkill(skillID);
    // The row hides itself for an unknown skill, and its total goes to 0 so that CurrentDamage
    // agrees with what is seen.
    SetShow(skill.has_value());
    _currentDamage = skill ? damage : BigWrapper(0);
    if (!skill) return;
    _skillIcon.SetPicture((*skill)->Peek().Icon);
    _slider.SetValue(share);
    _damage.SetText(damage.ToUnitString());
}

void DamageMeterPresenter::OnInitialize() {
    Listen<SkillSystem::OnSkillDamaged>(
        [this](const SkillSystem::OnSkillDamaged& hit) { Count(hit.SkillID, hit.Damage); });
    Listen<stage_events::OnStageChanged>([this] { Clear(); });
    Listen<dungeon_events::OnStartedDungeon>([this] { Clear(); });
    Listen<OnSetDamageMeterState>([this](const OnSetDamageMeterState& request) { View().SetShow(request.State); });
    OnShown([this] { Refresh(); });
}

void DamageMeterPresenter::Count(int skillID, const BigWrapper& damage) {
    EnumerableUtils::PlusOrAdd(_skillDamageMeters, skillID, damage);
    Refresh();
}

void DamageMeterPresenter::Clear() {
    _skillDamageMeters.clear();
    Refresh();
}

// Hits come by the hundred and the panel is mostly closed, so it ranks only while it can be seen.
void DamageMeterPresenter::Refresh() {
    if (!IsViewInSight()) return;
    // This sorts the stored list itself, so the first entry is the top skill that the bars are
    // measured against.
    std::ranges::sort(_skillDamageMeters, [](const auto& a, const auto& b) { return a.second > b.second; });
    View().EmptyHint.SetActive(_skillDamageMeters.empty());
    for (std::size_t row = 0; row < View().Slots.size(); ++row) {
        SkillDamageMeterSlot& slot = *View().Slots[row];
        // Rows without a skill are hidden; with more skills than rows, the weakest ones go
        // unshown.
        if (row >= _skillDamageMeters.size()) {
            slot.Hide();
            continue;
        }
        const auto& [skillID, damage] = _skillDamageMeters[row];
        const BigWrapper& top = _skillDamageMeters.front().second;
        // Shares are relative to the top skill and not to the sum: totals of 400 and 100 give 1
        // and 0.25. A top of 0 would otherwise be a divisor.
        slot.Configure(skillID, damage, top > 0 ? (damage / top).ToF32() : 0);
    }
}

}  // namespace lf
