#pragma once

#include "data/tables/growth_tables.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// The ladder of tiers that the hero climbs by clearing advancement dungeons. Only the current tier's bonuses count.
class AdvancementSystem : public PersistentSingleton<AdvancementSystem> {
public:
    struct OnCompleteAdvancement {
        int AdvancementID = 0;
    };

    // The key of the current tier; 0 for none.
    const Reactive<int>& CurrentAdvancement() const { return _currentAdvancement; }
    // Null for a key that the table lacks.
    static const AdvancementDataField* GetAdvancementDataField(int advancementID);

    void ApplyStatModifier() const;
    void RemoveStatModifier() const { RemoveStatModifier(_currentAdvancement.Value()); }
    static void RemoveStatModifier(int key);

private:
    void OnEnable() override;
    void Complete(const OnCompleteAdvancement& event);

    Reactive<int> _currentAdvancement;
    Subscription _binding;
};

}  // namespace lf
