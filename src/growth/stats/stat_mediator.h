#pragma once

#include <map>
#include <string>

#include "growth/stats/stat_modifier.h"

namespace lf {

// Holds the modifiers of every stat.
class StatMediator {
public:
    using ModifiersById = std::map<std::string, StatModifier>;

    void AddModifier(EStats stat, const StatModifier& modifier);
    // None takes the id off every stat.
    void RemoveModifier(EStats stat, const std::string& id);
    void SwitchModifier(const stat_events::OnRequestSwitchStatModifier& request);

    // The sum of the stat's modifiers.
    BigWrapper PerformQuery(EStats stat) const;
    const std::map<EStats, ModifiersById>& GetModifiers() const { return _modifiers; }

private:
    std::map<EStats, ModifiersById> _modifiers;
};

// One stat: a base value and the modifiers on top of it.
class Stats {
public:
    Stats(EStats statType, const StatMediator& mediator) : _statType(statType), _mediator(mediator) {}

    EStats StatType() const { return _statType; }
    // A total of 0 or less reads 1.
    BigWrapper GetValue() const;
    BigWrapper GetValueWithOutBase() const { return _mediator.PerformQuery(_statType); }
    const BigWrapper& GetBaseValue() const { return _baseValue; }
    void SetBaseValue(BigWrapper value) { _baseValue = std::move(value); }

private:
    EStats _statType;
    const StatMediator& _mediator;
    BigWrapper _baseValue;
};

}  // namespace lf
