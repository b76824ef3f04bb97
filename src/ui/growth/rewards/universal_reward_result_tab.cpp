/*
 * Four request events end in one fill routine, which sets the mode, the title and the slots and
 * then shows the view. Three of them hide the view first; the cancelable one may skip that and
 * refill the popup in place. Closing is always a hide, whether it comes from a button, a tap on
 * the grid or the timer, and the hidden handler then empties the slots and raises OnClosed.
 */
#include "ui/growth/rewards/universal_reward_result_tab.h"

#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "ui/framework/display/common_texts.h"

namespace lf {

void UniversalRewardResultTabView::SetCancelMode(bool isCancelMode) {
    _closeHint.SetActive(!isCancelMode);
    CloseButton.SetInteractable(!isCancelMode);
    Require<BackableButtonHelper>(CloseButton).SetEnabled(!isCancelMode);
    CancelButton.Object().SetActive(isCancelMode);
    // Label and tone are set on every fill, because ShowRepeatFinished may have left its own on
    // the button.
    _cancelLabel.SetLocalizeID(common_texts::Stop);
    RectOf(CancelButton).SetProperty("tone", std::string("red"));
}

void UniversalRewardResultTabView::ShowRepeatFinished() {
    _cancelLabel.SetLocalizeID(common_texts::Done);
    RectOf(CancelButton).SetProperty("tone", std::string("gold"));
}

void UniversalRewardResultTabView::FitGrid() {
    RectOf(*this).SetProperty("slotCount", SlotPool.Count());
    Grid.SetOffset({0, 0});
}

void UniversalRewardResultTabPresenter::OnInitialize() {
    View().Hide();
    Listen<OnRequestShow>([this](const OnRequestShow& request) { Reopen(request.Title, {&request.Items, 1}); });
    Listen<OnRequestSplitShow>([this](const OnRequestSplitShow& request) { Reopen(request.Title, request.Items); });
    Listen<OnRequestShowWithTimer>([this](const OnRequestShowWithTimer& request) {
        Reopen(request.Title, {&request.Items, 1});
        Run(After(request.Duration, [this] { View().Hide(); }));
    });
    Listen<OnRequestCancelableShow>([this](const OnRequestCancelableShow& request) {
        // With AlwaysOpen the popup stays up from one repeat to the next, and Fill swaps its
        // contents.
        if (!request.AlwaysOpen) View().Hide();
        Fill(request.Title, {&request.Items, 1}, true);
    });

    OnClick(View().CloseButton, [this] { View().Hide(); });
    Observe(View().Grid.Tapped, [this] {
        // SetCancelMode turns the close button off, so this check also keeps grid taps from
        // closing a cancelable popup.
        if (View().CloseButton.Interactable()) View().Hide();
    });
    OnClick(View().CancelButton, [this] {
        TriggerEvent(OnCanceled{});
        View().Hide();
    });
    Listen<OnRepeatFinished>([this] {
        // The cancel button is active only in cancel mode, so a repetition that ends late cannot
        // touch a plain popup.
        if (View().IsShow() && View().CancelButton.Object().IsActive()) View().ShowRepeatFinished();
    });
    OnHidden([this] {
        View().SlotPool.Clear();
        TriggerEvent(OnClosed{});
    });
}

Task<> UniversalRewardResultTabPresenter::ThenFinish(Task<> repetition) {
    co_await repetition;
    TriggerEvent(OnRepeatFinished{});
}

void UniversalRewardResultTabPresenter::Reopen(const LthEntry& title, std::span<const ItemCounts> groups) {
    View().Hide();
    Fill(title, groups, false);
}

const OrderedMap<int, ItemDataField>& UniversalRewardResultTabPresenter::ItemDataFields() {
    return Table<ItemDataTable>().Fields;
}

void UniversalRewardResultTabPresenter::Fill(const LthEntry& title, std::span<const ItemCounts> groups,
                                             bool isCancelMode) {
    View().SetCancelMode(isCancelMode);
    View().Title.Apply(title);
    // Needed although hiding clears the pool too, since an AlwaysOpen show arrives here without a
    // hide.
    View().SlotPool.Clear();
    for (const ItemCounts& items : groups) {
        for (const auto& [key, count] : items) {
            if (ItemDataFields().contains(key)) View().SlotPool.Take().Configure(key, count);
        }
    }
    // Comes after the last Take, because the grid is sized by the pool's count: two groups with 3
    // and 2 known keys share one grid with a slotCount of 5.
    View().FitGrid();
    View().Show();
}

}  // namespace lf
