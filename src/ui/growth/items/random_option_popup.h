#pragma once

#include "growth/inventory/option_roller.h"
#include "ui/framework/controls/cost_button.h"
#include "ui/framework/screens/base_popup_view.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/items/option_widgets.h"
#include "ui/growth/slots/inventory_item_slot.h"

namespace lf {

// An item's five option cards, its bonus line, and the buttons that re-roll.
class RandomOptionView : public BasePopupView {
public:
    InventoryItemSlot& ItemSlot = Find<InventoryItemSlot>("Item");
    const std::vector<StatOptionCard*> Options = FindAll<StatOptionCard>();
    StopGrade& StopGradeSelector = Find<StopGrade>("StopGrade");
    Button& OptionStop = Find<Button>("Button_Stop");
    CostButton& OptionChange = Find<CostButton>("Button_Change");
    Button& OptionAutoChange = Find<Button>("Button_Auto");
    Button& PercentageDisplayButton = Find<Button>("Button_Odds");

    // As the exit starts.
    Signal<> OnClosing;

    void Hide() override;
    OptionRoller::Held HeldOptions() const;
    // White when the item's options earn the bonus, grey otherwise.
    void ShowBonusOf(const BaseItem& item);

private:
    SceneObject& _bonus = Find("Bonus");
    LocalizationTextHelper& _bonusName = FindText("Bonus/Text_Grade");
    LocalizationTextHelper& _bonusValue = FindText("Bonus/Text_Stat");
};

// Re-rolls the options that the player does not hold: once a press, or by itself until one reaches the stop grade.
class RandomOptionPresenter : public Presenter<RandomOptionView> {
public:
    struct OnRequestOpenRandomOptionPopup {
        int ItemID = 0;
    };

private:
    void OnInitialize() override;
    void OnRelease() override { _autoRun.End(); }
    void Open(const OnRequestOpenRandomOptionPopup& request);
    void Clear();
    void ShowCost();
    void ShowAuto(bool isAuto);
    void StopAuto();
    // The best grade that was drawn; nothing when the re-roll was refused, which the player is told.
    std::optional<EGrade> ChangeOptions(bool isAuto);
    Task<> RepeatChangeOptions(EGrade target);

    OptionRoller _roller;
    BaseItem* _item = nullptr;
    Scope _autoRun;
};

}  // namespace lf
