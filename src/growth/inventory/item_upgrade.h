#pragma once

#include "contracts/item_counts.h"

namespace lf {

class BaseItem;

enum class EUpgradeRefusal { None, NotOwned, MaxLevel, NotEnoughMaterials };

// The whole of one level-up of gear, an accessory or a pet.
namespace item_upgrade {

// What the next level costs besides enchant stones: the item's own copies, origin stones, then the items of the gate
// at which it stands.
ItemCounts Materials(const BaseItem& item);
// The items of the gate at which it stands, if any.
ItemCounts UnlockCosts(const BaseItem& item);

// Tests the summed price, so that an item which is both gate and material has to cover both.
EUpgradeRefusal Check(const BaseItem& item);

// Pays everything and raises the level, or refuses and changes nothing.
EUpgradeRefusal Apply(BaseItem& item);

}  // namespace item_upgrade
}  // namespace lf
