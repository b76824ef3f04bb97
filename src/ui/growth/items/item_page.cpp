/*
 * Answers questions about one page from the slots that its pool shows: which slot holds an item,
 * which owned item is best, and whether a slot is in sight. Nothing is cached, so each answer
 * follows the pool and the inventory at the time of the call.
 */
#include "ui/growth/items/item_page.h"

#include <algorithm>
#include <array>

#include "growth/inventory/inventory_system.h"

namespace lf {

ItemPage::ItemPage(const Props& props) : Kind(EnumProp(props, "kind", EItemTypes::None)) {}

InventoryItemSlot* ItemPage::FindSlot(int itemKey) const {
    const auto slots = Slots.Shown();
    const auto found = std::ranges::find(slots, itemKey, &InventoryItemSlot::ItemKey);
    return found == slots.end() ? nullptr : *found;
}

bool ItemPage::HasDisplayedSlots() const { return std::ranges::any_of(Slots.Shown(), &InventoryItemSlot::IsShow); }

EquipInventoryItemSlot* ItemPage::GetEquipSlot(int place) const {
    return place >= 0 && place < std::ssize(EquipSlots) ? EquipSlots[place] : nullptr;
}

int ItemPage::BestItemKey() const {
    // Quality is negated so that the lower number ranks higher: within a grade, quality 1 gives -1
    // and beats quality 2 with -2. On a tie the earlier slot stays.
    const auto rank = [](const BaseItem& item) { return std::pair(item.Grade(), -item.Peek().Quality); };
    const BaseItem* best = nullptr;
    for (const InventoryItemSlot* slot : Slots.Shown()) {
        const BaseItem& item = InventorySystem::Instance().GetItem(slot->ItemKey());
        if (item.CanUse().Value() && (!best || rank(item) > rank(*best))) best = &item;
    }
    return best ? best->Key() : NoItem;
}

bool ItemPage::IsHalfInView(const InventoryItemSlot& slot) const {
    if (!slot.Object().IsActiveInHierarchy()) return false;
    const Rect view = RectOf(_list).WorldRect();
    const auto [min, max] = RectOf(slot).WorldRect();
    const std::array corners{min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)};
    // The far edges are exclusive, so a corner exactly on view.Max does not count.
    return std::ranges::count_if(corners, [&view](Vec2 corner) {
               return corner.x >= view.Min.x && corner.x < view.Max.x && corner.y >= view.Min.y &&
                      corner.y < view.Max.y;
           }) >= 2;
}

}  // namespace lf
