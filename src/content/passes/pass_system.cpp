/*
 * Pays the free and premium rewards of pass steps. Free progress lives in the trackers, where an
 * empty entry means claimed, while _premiumInfos holds the premium flags of every step. A purchase
 * marks all steps of a group as bought, but each step still has to reach its goal before its
 * premium reward is paid.
 */
#include "content/passes/pass_system.h"

#include "content/shop/shop_system.h"
#include "contracts/inventory_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"

namespace lf {
namespace {

constexpr char FreeSource[] = "passReward";
constexpr char PremiumSource[] = "premiumPassReward";

}  // namespace

PassDataTable::StartAndEndKey PassSystem::KeysOf(EPassType type, int group) {
    return Table<PassDataTable>().KeyRangeOfGroup.at(type).at(group);
}

const ShopDataField& PassSystem::ProductOf(EPassType type, int group) {
    // The product is read from the first step, which speaks for the whole group.
    return Row<ShopDataTable>(Row<PassDataTable>(KeysOf(type, group).StartKey).ShopId);
}

bool PassSystem::CanClearPremium(int key) const {
    // The comparison is exact: None is 0 and a paid step is 3, so only 1, bought and not yet paid,
    // passes. The goal counts as reached if the free reward is claimed or can be claimed now.
    return _premiumInfos.At(key) == EPremiumInfo::Bought && (!GetChecker(key) || CanClearFree(key));
}

bool PassSystem::CanClearAny(EPassType type, int group) const {
    const auto [first, last] = KeysOf(type, group);
    for (int key = first; key <= last; ++key) {
        if (CanClearMission(key)) return true;
    }
    return false;
}

bool PassSystem::TryClearMission(int key) {
    const PassDataField& row = Row<PassDataTable>(key);
    const bool paysFree = TryDone(key);
    if (paysFree) {
        MarkClaimed(key);
        Pay(row.RewardForFree, FreeSource);
    }
    // Checked after the free claim, whose emptied tracker satisfies the goal test. A step whose
    // free reward was taken before the purchase gets here as well and is paid its premium part
    // alone.
    if (!CanClearPremium(key)) return paysFree;

    AddFlag(key, EPremiumInfo::Got);
    Pay(row.RewardForPaid, PremiumSource);
    return true;
}

// The shop settles a pass inside the request, so the wait ends with it, whatever the answer.
void PassSystem::PurchasePremium(EPassType type, int group) {
    const ShopDataField& product = ProductOf(type, group);
    const Subscription wait = EventBus::Listen<ShopSystem::OnPurchased>([&](const ShopSystem::OnPurchased& purchase) {
        // Sales of other products are passed over. The references captured here stay valid,
        // because the subscription ends with this function.
        if (purchase.ShopItemID == product.Key) BuyPremium(type, group);
    });
    TriggerEvent(ShopSystem::OnRequestPurchase{product.TabID, product.Key});
}

void PassSystem::BuyPremium(EPassType type, int group) {
    const auto [first, last] = KeysOf(type, group);
    for (int key = first; key <= last; ++key) AddFlag(key, EPremiumInfo::Bought);
}

void PassSystem::Awake() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { StartObserving(); });
}

void PassSystem::OnCheckerCreated(CompletionChecker& checker, int key) {
    checker.AddOnValueChanged([this, key](int value, int goal, bool) {
        TriggerEvent(OnPassProgressed{key, value, goal});
        SaveUtils::CallSaveFlag(CompletionCheckers);
    });
}

void PassSystem::Restore() {
    _onLoaded.Dispose();
    Life().Add(SaveUtils::OverwriteAndObserveRef(CompletionCheckers, save_keys::PassCurrentValues));
    Life().Add(SaveUtils::OverwriteAndObserve(_premiumInfos, save_keys::PassPremiumOwnedMap));

    for (const auto& [key, row] : Table<PassDataTable>().Fields) {
        RestoreChecker(key, row);
        // AddFlag and CanClearPremium look up the key directly, so every step needs an entry.
        if (!_premiumInfos.Contains(key)) _premiumInfos.Set(key, EPremiumInfo::None);
    }
}

void PassSystem::StartObserving() {
    _onLoadCompleted.Dispose();
    for (const auto& [key, row] : Table<PassDataTable>().Fields) StartChecker(key, row);
}

void PassSystem::AddFlag(int key, EPremiumInfo flag) {
    // Flags are only ever added: 1 | 2 gives 3. Buying the group again leaves 3 as it is, so a
    // paid step does not open a second time.
    _premiumInfos.Set(key, EPremiumInfo{std::to_underlying(_premiumInfos.At(key)) | std::to_underlying(flag)});
}

void PassSystem::Pay(std::pair<int, int> reward, const char* source) {
    _onRequestAddItem.Emit(reward.first, reward.second);
    TriggerEvent(inventory_events::OnRequestAddItem{reward.first, reward.second, source});
}

}  // namespace lf
