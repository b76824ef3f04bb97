/*
 * Carries modifiers from their providers to whoever listens for the request events, so a provider
 * needs no link to the stat system.
 */
#include "growth/stats/stat_modifier.h"

#include "engine/core/event_bus.h"

namespace lf {

std::string StatModifier::ToString() const { return fmt::format("{{{}: {}}}", ID, Value); }

void RequestAddStatModifier(EStats stat, StatModifier modifier) {
    TriggerEvent(stat_events::OnRequestAddStatModifier{stat, std::move(modifier)});
}

void RequestRemoveStatModifier(EStats stat, std::string id) {
    TriggerEvent(stat_events::OnRequestRemoveStatModifier{stat, {std::move(id)}});
}

Subscription StatModifierProvider::SendModifierTo(EStats stat) const {
    // The stat is captured by value because the subscription outlives this call.
    return _modifier.Subscribe([stat](const StatModifier& modifier) { RequestAddStatModifier(stat, modifier); });
}

}  // namespace lf
