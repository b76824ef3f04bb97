#pragma once

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/hud/loot/loot_slots.h"
#include "ui/hud/loot/root_reward_item_slot.h"

namespace lf {

class RootItemPopupView : public BasePopupView {
public:
    static constexpr int SlotCount = 50;

    Button& RefreshButton = Find<Button>("Button_Refresh");
    SceneObject& EmptyHint = Find("Text_Empty");

    // Reserves `count` empty slots, which are taken in this order. They are made in the spare time of the frames after
    // the scene shows, or when the tally first needs them.
    void CreateSlots(int count);
    ElementPool<RootRewardItemSlot>& Slots() { return _slots; }
    // Announces one pickup, as a stage clear does.
    void AddCountButton(int itemKey, int count) const { TriggerEvent(hud_events::OnAddedRootItem(itemKey, count)); }

private:
    ElementPool<RootRewardItemSlot> _slots{Find<RootRewardItemSlot>("Slot"),
                                           ElementPool<RootRewardItemSlot>::EOriginal::FirstPlace};
};

// What stage clears have paid since the scene began, or since the player last emptied the list.
class RootItemPopupPresenter : public Presenter<RootItemPopupView> {
public:
    using OnAddedRootItem = hud_events::OnAddedRootItem;

    // The item's icon, grade colour and quality.
    static void UpdateSlot(RootRewardItemSlot& slot, int itemKey);

private:
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
    // Unknown items are left out, and so is a new item once every slot is taken.
    void AddRootItem(int itemKey, const BigWrapper& count);
    void ClearRootItem();
    void ShowEmptyHint();

    // The slots of each item, in the order in which they were taken.
    loot_slots::SlotsByItem _rootRewardItemSlots;
};

class RootItemButtonView : public BaseView {};

// Keeps the popup's button out of the scenes that have no popup; the layout does the rest.
class RootItemButtonPresenter : public Presenter<RootItemButtonView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override {}
};

}  // namespace lf
