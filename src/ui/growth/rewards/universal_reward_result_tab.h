#pragma once

#include <span>

#include "contracts/reward_events.h"
#include "data/tables/item_tables.h"
#include "engine/canvas/scroll_area.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/element_pool.h"
#include "ui/framework/screens/presenter.h"
#include "ui/growth/slots/drawing_item_slot.h"

namespace lf {

// A title over a grid of items. A tap anywhere closes it, except in cancel mode, where only its button does.
class UniversalRewardResultTabView : public BaseView {
public:
    LocalizationTextHelper& Title = FindText("Title");
    static constexpr int SlotPoolGrowth = 10;
    ElementPool<DrawingItemSlot> SlotPool{Find<DrawingItemSlot>("Slot"), SlotPoolGrowth};
    ScrollArea& Grid = Find<ScrollArea>("Grid");
    Button& CloseButton = Find<Button>("Button_Close");
    Button& CancelButton = Find<Button>("Button_Cancel");

    void SetCancelMode(bool isCancelMode);
    // The cancel button of a repeated action that has run to its end says so; it still closes the popup.
    void ShowRepeatFinished();
    // Sizes the grid for the slots in use, and scrolls it to the top.
    void FitGrid();

private:
    SceneObject& _closeHint = Find("CloseHint");
    LocalizationTextHelper& _cancelLabel = FindText("Button_Cancel/Text");
};

// Shows what the player has just received. It grants nothing. Every request replaces what is shown; OnClosed is raised
// however the popup goes, also between two requests.
class UniversalRewardResultTabPresenter : public Presenter<UniversalRewardResultTabView> {
public:
    using OnRequestShow = reward_events::OnRequestShow;
    using OnRequestShowWithTimer = reward_events::OnRequestShowWithTimer;
    using OnRequestCancelableShow = reward_events::OnRequestCancelableShow;
    using OnRequestSplitShow = reward_events::OnRequestSplitShow;
    using OnClosed = reward_events::OnClosed;
    using OnCanceled = reward_events::OnCanceled;
    // Whoever repeats a cancelable show says when the repetition has run to its end.
    struct OnRepeatFinished {};

    // Runs the repetition, then raises OnRepeatFinished, unless it was dropped before its end.
    static Task<> ThenFinish(Task<> repetition);

private:
    void OnInitialize() override;
    void Reopen(const LthEntry& title, std::span<const ItemCounts> groups);
    void Fill(const LthEntry& title, std::span<const ItemCounts> groups, bool isCancelMode);
    // The item rows by key; a key without a row is left out of the popup.
    static const OrderedMap<int, ItemDataField>& ItemDataFields();
};

}  // namespace lf
