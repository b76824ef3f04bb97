/*
 * Binds the labels and the experience slider to reactive values of the profile, stat and inventory
 * systems. This is done once, at initialization, and the subscriptions then carry each change to
 * the view. AddTo ties every subscription to its presenter.
 */
#include "ui/hud/main/top_bar.h"

#include "contracts/item_keys.h"
#include "growth/inventory/inventory_system.h"
#include "growth/profile/player_info_system.h"
#include "growth/stats/stat_system.h"

namespace lf {
namespace {

const Reactive<BigWrapper>& QuantityOf(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity(); }

}  // namespace

void PlayerPresenter::OnInitialize() {
    const StatSystem& stats = StatSystem::Instance();
    AddTo(SubscribeToText(PlayerInfoSystem::Instance().NickName(), View().Name), this);
    // Experience is held as an inventory item, so its quantity drives the slider, measured against
    // NextExp.
    AddTo(SubscribeToSlider(View().Exp, &QuantityOf(item_keys::Exp), nullptr, &stats.NextExp()), this);
    AddTo(SubscribeToText(stats.Level(), View().Level), this);
}

void GoodsPresenter::OnInitialize() {
    AddTo(SubscribeToTextWithUnit(QuantityOf(item_keys::Gold), View().Gold), this);
    AddTo(SubscribeToTextWithComma(QuantityOf(item_keys::Diamond), View().Diamond), this);
}

}  // namespace lf
