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

    // The line of the item's option-set bonus.
    SceneObject& Bonus = Find("Bonus");
    LocalizationTextHelper& BonusName = FindText("Bonus/Text_Grade");
    LocalizationTextHelper& BonusValue = FindText("Bonus/Text_Stat");

    void Hide() override;
    OptionRoller::Held HeldOptions() const;
    // The cards with their option slot numbers, in slot order.
    std::vector<std::pair<int, StatOptionCard*>> GetOptionCards() const;
    // Every card still closed by the item's level.
    bool GetAllOptionIsLock() const;
    // Every card held by the player.
    bool GetAllOptionIsLockToggle() const;
};

// Re-rolls the options that the player does not hold: once a press, or by itself until one reaches the stop grade.
class RandomOptionPresenter : public Presenter<RandomOptionView> {
public:
    // The framework's binding; the popup's own Initialize(itemKey) below fills it for an item.
    using PresenterBase::Initialize;
    struct OnRequestOpenRandomOptionPopup {
        int ItemID = 0;
    };

    // The bonus line: white from four options above Legend among `stack`, grey below.
    void SetItemHaveOption(int stack, const BaseItem& item);

private:
    void OnInitialize() override;
    void OnRelease() override { _autoRun.End(); }
    void Open(const OnRequestOpenRandomOptionPopup& request);
    void Initialize(int itemKey);
    void UpdateOptionCards(const BaseItem& item);
    void InitializeStatOption(const BaseItem& item);
    void Clear();
    int GetCost(const BaseItem& item) const;
    void ShowCost();
    void UpdateButtonsState();
    void SetNectGrade();
    void SetPrevGrade();
    void OnOptionChangeClick();
    void OnOptionAutoChangeClick();
    void EndAuto();
    // The best grade that was drawn; nothing when the re-roll was refused, which the player is told.
    std::optional<EGrade> ChangeOptions(bool isAuto);
    Task<> RepeatChangeOptions(EGrade target);

    OptionRoller _roller;
    BaseItem* _item = nullptr;
    bool _isAuto = false;
    bool _isStop = false;
    Scope _autoRun;
};

}  // namespace lf
