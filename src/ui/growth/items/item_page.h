#pragma once

#include "engine/canvas/scroll_area.h"
#include "engine/scene/props.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/growth/items/collection_bonus.h"
#include "ui/growth/slots/inventory_item_slot.h"

namespace lf {

// The slots of one kind of item, which the layout names in `kind`, with that kind's collection bonus if it has one.
class ItemPage : public Widget {
public:
    static constexpr int NoItem = -1;

    explicit ItemPage(const Props& props);

    const EItemTypes Kind;
    ElementPool<InventoryItemSlot> Slots{Find<InventoryItemSlot>("List/Slot")};
    CollectionBonus* const Bonus = FindOptional<CollectionBonus>("Bonus");
    // The places of the worn accessories.
    const std::vector<EquipInventoryItemSlot*> EquipSlots = FindAll<EquipInventoryItemSlot>();

    InventoryItemSlot* FindSlot(int itemKey) const;
    bool HasDisplayedSlots() const;
    // Null for a place that the page does not have.
    EquipInventoryItemSlot* GetEquipSlot(int place) const;
    // The owned item of the highest grade, and within it of the lowest quality number; NoItem if none is owned.
    int BestItemKey() const;
    // Whether at least two of the slot's corners lie within the list.
    bool IsHalfInView(const InventoryItemSlot& slot) const;
    ScrollArea& List() const { return _list; }

private:
    ScrollArea& _list = Find<ScrollArea>("List");
};

}  // namespace lf
