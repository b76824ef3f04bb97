#include "ui/growth/items/item_page.h"

#include <algorithm>
#include <array>

namespace lf {

ItemPage::ItemPage(const Props& props) : Kind(EnumProp(props, "kind", EItemTypes::None)) {}

InventoryItemSlot* ItemPage::FindSlot(int itemKey) const {
    const auto slots = Slots.Shown();
    const auto found = std::ranges::find(slots, itemKey, &InventoryItemSlot::ItemKey);
    return found == slots.end() ? nullptr : *found;
}

bool ItemPage::IsHalfInView(const InventoryItemSlot& slot) const {
    if (!slot.Object().IsActiveInHierarchy()) return false;
    const Rect view = RectOf(_list).WorldRect();
    const auto [min, max] = RectOf(slot).WorldRect();
    const std::array corners{min, max, Vec2(min.x, max.y), Vec2(max.x, min.y)};
    return std::ranges::count_if(corners, [&view](Vec2 corner) {
               return corner.x >= view.Min.x && corner.x < view.Max.x && corner.y >= view.Min.y &&
                      corner.y < view.Max.y;
           }) >= 2;
}

}  // namespace lf
