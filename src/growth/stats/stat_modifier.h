#pragma once

#include <string>

#include "contracts/stat_types.h"
#include "engine/core/reactive.h"
#include "foundation/big_wrapper.h"

namespace lf {

// A named amount that a source of growth adds to a stat, in the stat's own unit. A stat holds one modifier for each
// id, so sending it again replaces it and never doubles a bonus.
struct StatModifier {
    std::string ID;
    BigWrapper Value;

    std::string ToString() const;
    bool operator==(const StatModifier&) const = default;
};

namespace stat_events {

struct OnRequestAddStatModifier {
    EStats EStat = EStats::None;
    StatModifier Modifier;
};

// Removes by id; the value is not compared.
struct OnRequestRemoveStatModifier {
    EStats EStat = EStats::None;
    StatModifier Modifier;
};

// Moves a modifier to another stat. A previous stat of None takes the id off every stat.
struct OnRequestSwitchStatModifier {
    std::string StatID;
    EStats PreviousStatType = EStats::None;
    EStats NewStatType = EStats::None;
    BigWrapper NewStatValue;
};

// The stats may have changed. After a modifier request, the final stats are already recomputed.
struct OnUpdateStat {};

}  // namespace stat_events

// Raise the two requests above.
void RequestAddStatModifier(EStats stat, StatModifier modifier);
void RequestRemoveStatModifier(EStats stat, std::string id);

// Base of a record that stands for one modifier.
class StatModifierProvider {
public:
    const Reactive<StatModifier>& Modifier() const { return _modifier; }

    // Sends the modifier to the stat now and after each change, while the handle lives.
    Subscription SendModifierTo(EStats stat) const;

protected:
    ~StatModifierProvider() = default;
    void SetModifier(StatModifier modifier) { _modifier.Set(std::move(modifier)); }

private:
    Reactive<StatModifier> _modifier;
};

}  // namespace lf
