/*
 * Keeps a running display of picked-up items. Each loot event is counted into slots through
 * loot_slots::Add, and the slots that took something get their icon, grade colour and quality from
 * the item table. The refresh button empties everything, and the hint follows whether a slot still
 * holds an item.
 */
#include "ui/hud/loot/root_item_popup.h"

#include <algorithm>
#include <functional>

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"

namespace lf {

void RootItemPopupView::CreateSlots(int count) { _slots.DestroyAllAndReserveInSpareTime(count); }

void RootItemPopupPresenter::UpdateSlot(RootRewardItemSlot& slot, int itemKey) {
    const auto& row = Row<ItemDataTable>(itemKey);
    slot.ItemIcon().SetPicture(row.Icon);
    slot.ItemGrade().SetTint(GradeUtils::GetColor(row.Grade));
    slot.Text_Quality().Object().SetActive(row.Quality > 0);
    // The quality text is hidden at 0, so it is only formatted above that.
    if (row.Quality > 0) slot.Text_Quality().SetFormat(row.Quality);
}

void RootItemPopupPresenter::OnInitialize() {
    View().CreateSlots(RootItemPopupView::SlotCount);
    OnClick(View().RefreshButton, std::bind_front(&RootItemPopupPresenter::ClearRootItem, this));
    ClearRootItem();
    Listen<OnAddedRootItem>([this](const OnAddedRootItem& loot) {
        for (const auto& [key, count] : loot.DrawingItems) AddRootItem(key, count);
        ShowEmptyHint();
    });
}

void RootItemPopupPresenter::AddRootItem(int itemKey, const BigWrapper& count) {
    // Null means that no slot took the item, so there is nothing to draw.
    if (RootRewardItemSlot* slot = loot_slots::Add(_rootRewardItemSlots, View().Slots(), itemKey, count)) {
        UpdateSlot(*slot, itemKey);
    }
}

void RootItemPopupPresenter::ClearRootItem() {
    for (RootRewardItemSlot* slot : View().Slots().Made()) slot->ClearRewardItem();
    // The map points at the slots just emptied. If it were kept, an item could be counted onto a
    // slot that has since gone to another.
    _rootRewardItemSlots.clear();
    ShowEmptyHint();
}

void RootItemPopupPresenter::ShowEmptyHint() {
    View().EmptyHint.SetActive(
        std::ranges::none_of(View().Slots().Made(), [](const auto* slot) { return slot->CurrentItemKey() > 0; }));
}

}  // namespace lf
