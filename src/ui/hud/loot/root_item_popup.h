#pragma once

#include "contracts/hud_events.h"
#include "ui/framework/screen.h"
#include "ui/hud/loot/loot_tally.h"

namespace lf {

class RootItemPopupView : public BasePopupView {
public:
    static constexpr int SlotCount = 50;

    Button& RefreshButton = Find<Button>("Button_Refresh");
    SceneObject& EmptyHint = Find("Text_Empty");
    LootTally Tally{Find<RootRewardItemSlot>("Slot"), SlotCount};

    // Announces one pickup, as a stage clear does.
    void AddCountButton(int itemKey, int count) const { TriggerEvent(hud_events::OnAddedRootItem(itemKey, count)); }
};

// What stage clears have paid since the scene began, or since the player last emptied the list.
class RootItemPopupPresenter : public Presenter<RootItemPopupView> {
public:
    using OnAddedRootItem = hud_events::OnAddedRootItem;

private:
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override;
};

class RootItemButtonView : public BaseView {};

// Keeps the popup's button out of the scenes that have no popup; the layout does the rest.
class RootItemButtonPresenter : public Presenter<RootItemButtonView> {
    std::string_view SupportScenes() const override { return screen_scenes::Stage; }
    void OnInitialize() override {}
};

}  // namespace lf
