// Using random boxes.
#include "contracts/reward_events.h"
#include "engine/core/waits.h"
#include "growth/inventory/inventory_system.h"
#include "growth/inventory/random_box_system.h"

namespace lf {

Task<> InventorySystem::OpenBoxes(int itemKey, int count, bool isCancelable) {
    const BaseItem* box = SafeGetItem(itemKey);
    if (!box || box->ItemType() != EItemTypes::RandomBox) co_return;
    // The stock is tested after this wait, as another use may spend the boxes during it.
    co_await NextFrame();

    // Test, grant and payment share one frame, so that no other use can open the same boxes in between.
    if (!box->Has(count)) co_return;
    const ItemCounts reward = RandomBoxSystem::Instance().OpenRandomBox(box->Peek().RandomBoxID, count);
    // Payment comes after this test, so a box that yields nothing stays in stock.
    if (reward.empty()) co_return;
    // The result is not looked at, since Has has just passed for the same count in the same frame.
    RemoveItems(itemKey, count, fmt::format("useRandomBox_{}", itemKey));

    const LthEntry title = LthEntry::New(reward_events::RewardTitle);
    if (isCancelable) {
        TriggerEvent(reward_events::OnRequestCancelableShow{.Title = title, .Items = reward, .AlwaysOpen = true});
    } else {
        TriggerEvent(reward_events::OnRequestShow{title, reward});
    }
    TriggerEvent(OnUpdatedItem{itemKey});
    TriggerEvent(OnRandomBoxUsed{itemKey});
}

std::vector<BaseItem*> InventorySystem::GetRandomBoxItemList() {
    std::vector<BaseItem*> boxes = GetItemList(EItemTypes::RandomBox);
    // Boxes never held or used up still have records, so they are dropped here.
    std::erase_if(boxes, [](const BaseItem* box) { return box->Quantity().Value() <= 0; });
    return boxes;
}

}  // namespace lf
