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
    AddDisposable(SubscribeToText(PlayerInfoSystem::Instance().NickName(), View().Name));
    AddDisposable(SubscribeToSlider(View().Exp, &QuantityOf(item_keys::Exp), nullptr, &stats.NextExp()));
    AddDisposable(SubscribeToText(stats.Level(), View().Level));
}

void GoodsPresenter::OnInitialize() {
    AddDisposable(SubscribeToTextWithUnit(QuantityOf(item_keys::Gold), View().Gold));
    AddDisposable(SubscribeToTextWithComma(QuantityOf(item_keys::Diamond), View().Diamond));
}

}  // namespace lf
