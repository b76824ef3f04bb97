#pragma once

#include <array>
#include <map>
#include <utility>

#include "contracts/inventory_events.h"
#include "contracts/item_types.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// The collection bonus of each kind of item: the levels of all its items together reach a bonus level, whose
// multiplier the items' stats carry from their next push on. Helmets and gloves count toward Armor.
class ItemLevelBuffSystem : public Singleton<ItemLevelBuffSystem> {
public:
    static constexpr std::array TrackedTypes{EItemTypes::Weapon, EItemTypes::Armor,   EItemTypes::Necklace,
                                             EItemTypes::Ring,   EItemTypes::Earring, EItemTypes::Pet};
    struct OnUpdatedItemLevelBuff {
        EItemTypes ItemTypes{};
    };

    static bool IsTracked(EItemTypes type);
    // Of a tracked kind: its bonus level, and the total item level with which that was looked up.
    const Reactive<int>& BuffLevels(EItemTypes type) const { return _collections.at(type).level; }
    const Reactive<int>& BuffExp(EItemTypes type) const { return _collections.at(type).exp; }

    static BigWrapper GetItemTotalLevel(EItemTypes type);
    static std::pair<int, int> GetLevelAndExp(EItemTypes type);
    void UpdateValues(EItemTypes type);
    // In basis points; 0 for a kind without a bonus.
    double GetMultiplyStat(EItemTypes type) const;
    static bool IsLastLevel(int level);

private:
    struct Collection {
        Reactive<int> level;
        Reactive<int> exp;
    };

    void Awake() override;
    void OnEnable() override;
    void OnUpdatedItem(const inventory_events::OnUpdatedItem& event);

    std::map<EItemTypes, Collection> _collections;
};

}  // namespace lf
