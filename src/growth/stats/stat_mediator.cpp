/*
 * Stores modifiers by stat and id and adds them up on each query, so a change shows in the next
 * GetValue without any cache to refresh.
 */
#include "growth/stats/stat_mediator.h"

namespace lf {

void StatMediator::AddModifier(EStats stat, const StatModifier& modifier) { _modifiers[stat][modifier.ID] = modifier; }

void StatMediator::RemoveModifier(EStats stat, const std::string& id) {
    for (auto& [modified, modifiers] : _modifiers) {
        if (stat == EStats::None || stat == modified) modifiers.erase(id);
    }
}

void StatMediator::SwitchModifier(const stat_events::OnRequestSwitchStatModifier& request) {
    // Removing comes first: with a previous stat of None, the removal would also erase a modifier
    // just added.
    RemoveModifier(request.PreviousStatType, request.StatID);
    AddModifier(request.NewStatType, {request.StatID, request.NewStatValue});
}

BigWrapper StatMediator::PerformQuery(EStats stat) const {
    BigWrapper sum;
    if (const auto found = _modifiers.find(stat); found != _modifiers.end()) {
        for (const auto& [id, modifier] : found->second) sum += modifier.Value;
    }
    return sum;
}

BigWrapper Stats::GetValue() const {
    const BigWrapper total = GetValueWithOutBase() + GetBaseValue();
    // A stat with neither base nor modifiers therefore reads 1, not 0.
    return total > BigWrapper::Zero() ? total : 1;
}

}  // namespace lf
