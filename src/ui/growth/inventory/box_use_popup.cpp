/*
 * Runs the popup that opens one kind of box, either a chosen number once or batch after batch.
 * Both ways ask the inventory system to use the box, and its OnRandomBoxUsed event leads back to a
 * refill or, with the stock gone, to closing. _box is null until a request sets it and again after
 * hiding, so the handlers test it before use.
 */
#include "ui/growth/inventory/box_use_popup.h"

#include "contracts/application_utils.h"
#include "contracts/reward_events.h"
#include "engine/core/waits.h"
#include "growth/inventory/box_batches.h"
#include "growth/inventory/inventory_system.h"
#include "ui/growth/items/item_display.h"
#include "ui/growth/items/item_notices.h"
#include "ui/growth/rewards/universal_reward_result_tab.h"

namespace lf {
namespace {

// A box that yields itself, or cannot be opened, must not hold up the popup for ever.
constexpr int MostBatches = 1000;

}  // namespace

void BoxUsePopupPresenter::OnInitialize() {
    Listen(&BoxUsePopupPresenter::Open);
    Listen<InventorySystem::OnRandomBoxUsed>([this](const auto& event) { OnBoxUsed(event.ItemKey); });
    Listen<reward_events::OnCanceled>([this] { _isStopUse = true; });
    OnHidden([this] { Clear(); });

    Observe(View().CountSlider.ValueChanged,
            [this](float count) { View().TextCounter.SetFormat(static_cast<int>(count)); });
    OnClick(View().MinButton, [this] { View().CountSlider.SetValue(0); });
    OnClick(View().MaxButton, [this] { Refill(); });
    OnClick(View().CancleButton, [this] { View().Hide(); });
    OnClick(View().UseButton, [this] { OnUse(); });
    OnClick(View().UseAutoButton, [this] { OnUseAuto(); });
}

void BoxUsePopupPresenter::Open(const OnRequestShowPopup& request) {
    // First, as showing ends an exit under way, which forgets the box.
    View().Show();
    _box = InventorySystem::Instance().SafeGetItem(request.ItemKey);
    Refill();
}

void BoxUsePopupPresenter::Clear() {
    _box = nullptr;
    _autoUse.Clear();
}

void BoxUsePopupPresenter::Refill() {
    if (!_box) return;
    item_display::ShowItem(View().ItemSlot, *_box);
    const int most = box_batches::NextBatchSize(*_box);
    View().CountSlider.SetMaxValue(static_cast<float>(most));
    View().CountSlider.SetValue(static_cast<float>(most));
    // Written here as well, so that the counter does not depend on the slider reporting a change:
    // a second box with the same count leaves the slider where it was.
    View().TextCounter.SetFormat(most);
    View().TextCountMax.SetFormat(most);
}

void BoxUsePopupPresenter::OnBoxUsed(int itemKey) {
    // The inventory page opens boxes too, so the event may be about another kind or come while no
    // box is shown here.
    if (!_box || _box->Key() != itemKey) return;
    Refill();
    if (_box->Has(1)) return;
    // Nothing is left to open, so a popup that offers to stop the opening offers to close instead.
    TriggerEvent(UniversalRewardResultTabPresenter::OnRepeatFinished{});
    // Hiding leads to Clear, so _box must not be used past this point.
    View().Hide();
}

void BoxUsePopupPresenter::OnUse() {
    if (!_box) return ApplicationUtils::ShowNotice(item_notices::NotOwned);
    // The cast drops the fraction, just as the counter's text does: a slider at 7.9 shows 7 and
    // opens 7.
    InventorySystem::Instance().UseItem(_box->Key(), static_cast<int>(View().CountSlider.Value()));
}

void BoxUsePopupPresenter::OnUseAuto() {
    // A second press replaces the run under way, so that two loops do not open boxes side by side.
    _autoUse.Clear();
    _autoUse.Run(RepeatUseAutoItem());
}

Task<> BoxUsePopupPresenter::RepeatUseAutoItem() {
    // Without this, a cancel left from an earlier run would end the new one before its first
    // batch.
    _isStopUse = false;
    if (!_box) {
        ApplicationUtils::ShowNotice(item_notices::NotOwned);
        co_return;
    }
    for (int batch = 0; batch < MostBatches; ++batch) {
        if (!co_await UseAutoItem()) co_return;
    }
}

Task<bool> BoxUsePopupPresenter::UseAutoItem() {
    // Tested at the start of each batch, because a cancel can arrive during the pause of the batch
    // before.
    if (!_box || _isStopUse) co_return false;
    if (!_box->Has(1)) {
        View().Hide();
        co_return false;
    }
    // The size is asked for anew each time, as the stock shrinks between batches; the slider's
    // count plays no part.
    InventorySystem::Instance().UseItem_Auto(_box->Key(), box_batches::NextBatchSize(*_box));
    co_await Delay(box_batches::BatchSeconds);
    co_return true;
}

}  // namespace lf
