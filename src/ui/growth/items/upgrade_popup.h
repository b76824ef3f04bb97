#pragma once

#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screens/base_popup_view.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/slots/inventory_item_slot.h"
#include "ui/growth/slots/stats_card.h"

namespace lf {

// One item between two arrows, its stats and options, and what its next level costs.
class UpgradePopupView : public BasePopupView {
public:
    LocalizationTextHelper& Title = FindText("Title");
    InventoryItemSlot& ItemSlot = Find<InventoryItemSlot>("Item");
    Button& ButtonLeft = Find<Button>("Button_Left");
    Button& ButtonRight = Find<Button>("Button_Right");
    StatsList& StatList = Find<StatsList>("StatsList");
    SceneObject& NoOptionsHint = Find("NoOptions");
    ElementPool<InventoryItemSlot> NeedItemSlots{Find<InventoryItemSlot>("Material")};
    SceneObject& NeedItemGuide = Find("Text_NeedItemGuide");
    LocalizationTextHelper& Description = FindText("Text_Description");
    CostButton& ButtonUpgradeLevel = Find<CostButton>("Button_UpgradeLevel");
    Button& ButtonUpgradeGrade = Find<Button>("Button_UpgradeGrade");
    Button& ButtonUpgradeBigLevel = Find<Button>("Button_UpgradeBigLevel");
    SceneObject& MaxSign = Find("Button_UpgradeGrade_Max");
    LocalizationTextHelper& MaxSignLabel = FindText("Button_UpgradeGrade_Max/Text");
    UiParticles& SuccessPlayer = Find<UiParticles>("SuccessFX");
};

// Raises an item by one level at a time: gear with enchant stones, accessories and pets first with their own copies
// (Grade) and then with origin stones as well (BigLevel). The mode stays while the player browses.
class UpgradePopupPresneter : public Presenter<UpgradePopupView> {
public:
    enum class EUpgradeType { None, Level, Grade, BigLevel };

    struct OnRequestOpenUpgradePopup {
        int ItemKey = 0;
        EUpgradeType UpgradeType = EUpgradeType::None;
    };

private:
    void OnInitialize() override;
    void Open(const OnRequestOpenUpgradePopup& request);
    void Browse(BaseItem* neighbour);
    void OnUpdatedItem(int itemKey);
    // False when it was refused.
    bool Upgrade();

    void Refresh();
    void ShowButtons();
    void ShowMaterials();
    // Material i in slot i; the slot of a material without an inventory record stays hidden. True when one was shown.
    template <class Needs>
    bool ShowNeedItems(const Needs& needs);
    bool IsAtEndOfMode() const;

    BaseItem* _item = nullptr;
    EUpgradeType _currentUpgradeType = EUpgradeType::None;
    // A finger that stays down after a refusal must not raise the dialog again and again.
    bool _wasPressRefused = false;
};

}  // namespace lf
