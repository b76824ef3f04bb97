/*
 * Fills the shop tab and keeps it current. At start the presenter takes the slots of all five
 * lists from the view, hides those without an active product, and binds the rest to their cover,
 * buy request and claim dot. The rows it shows are remembered in one list, which later decides the
 * page to open when a player is sent here for a missing item. After a purchase the view finds the
 * slot again by key and kind, and its texts are rewritten.
 */
#include "ui/content/shop/shop_tap.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "contracts/dialog_events.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "growth/inventory/inventory_system.h"
#include "ui/content/shop/shop_slot_binding.h"
#include "ui/hud/main/main_menu.h"

namespace lf {
namespace {

// Passes and events have no page in this tab, so they leave the switch and throw instead of
// getting a dot without a parent.
std::string_view PageRedDot(EShopItemType page) {
    switch (page) {
        case EShopItemType::Normal:
            return "shop_normal";
        case EShopItemType::Ads:
            return "shop_ads";
        case EShopItemType::Cash:
            return "shop_cash";
        case EShopItemType::Mileage:
            return "shop_mileage";
        case EShopItemType::Package:
            return "shop_package";
        case EShopItemType::Pass:
        case EShopItemType::Event:
            break;
    }
    throw std::out_of_range(fmt::format("TabID({})에 대한 레드닷 부모를 찾을 수 없습니다.", std::to_underlying(page)));
}

struct Page {
    EShopItemType Kind;
    std::string_view Toggle;
};

// In the order of the tab strip.
constexpr Page Pages[] = {{EShopItemType::Package, "Toggle_Packages"},
                          {EShopItemType::Ads, "Toggle_Ads"},
                          {EShopItemType::Normal, "Toggle_Goods"},
                          {EShopItemType::Cash, "Toggle_Cash"},
                          {EShopItemType::Mileage, "Toggle_Mileage"}};

const Reactive<BigWrapper>& Held(int itemKey) { return InventorySystem::Instance().GetItem(itemKey).Quantity(); }

// Gives the slot at index i the key firstKey + i, so the third advertisement slot gets 1000 + 2 =
// 1002. The order of the slots in the layout therefore decides which product each one shows.
std::vector<KeyedShopSlot> Numbered(const std::vector<ShopItemSlot*>& slots, EShopItemType kind, int firstKey) {
    std::vector<KeyedShopSlot> entries;
    for (int i = 0; i < std::ssize(slots); ++i) entries.push_back({firstKey + i, slots[i], kind});
    return entries;
}

// The way back from a numbered key: 1002 - 1000 gives index 2, while 999 gives -1 and so null, as
// does an index past the end.
ShopItemSlot* AtIndex(const std::vector<ShopItemSlot*>& slots, int index) {
    return index >= 0 && index < std::ssize(slots) ? slots[index] : nullptr;
}

// For goods, advertisements and mileage the same first key serves both the numbering and the
// lookup. It must match the keys of the shop table, or slots show other products or are hidden.
constexpr int FirstNormalKey = 1;
constexpr int FirstAdsKey = 1000;
constexpr int FirstCashKey = 2000;
constexpr int FirstMileageKey = 3000;

}  // namespace

void ShopTapView::Initialize() {
    // The view keeps this subscription as a member, so the signal works for as long as the view
    // lives.
    _bringToFront = OnShowShop.Subscribe([] { TriggerEvent(MainMenuPresenter::OnRequestOpenToggle(EMainTab::Shop)); });
}

std::vector<KeyedShopSlot> ShopTapView::GetPackageSlots() const {
    return KeyedSlots(PackageSlots, EShopItemType::Package);
}
std::vector<KeyedShopSlot> ShopTapView::GetNormalSlots() const {
    return Numbered(NormalSlots, EShopItemType::Normal, FirstNormalKey);
}
std::vector<KeyedShopSlot> ShopTapView::GetMileageSlots() const {
    return Numbered(MileageSlots, EShopItemType::Mileage, FirstMileageKey);
}
std::vector<KeyedShopSlot> ShopTapView::GetCashSlots() const { return KeyedSlots(CashSlots, EShopItemType::Cash); }
std::vector<KeyedShopSlot> ShopTapView::GetAdsSlots() const {
    return Numbered(AdsSlots, EShopItemType::Ads, FirstAdsKey);
}

std::vector<KeyedShopSlot> ShopTapView::GetAllSlots() const {
    std::vector<KeyedShopSlot> all;
    for (auto list : {GetPackageSlots(), GetNormalSlots(), GetMileageSlots(), GetCashSlots(), GetAdsSlots()}) {
        all.insert(all.end(), list.begin(), list.end());
    }
    return all;
}

ShopItemSlot* ShopTapView::GetShopSlot(int key, EShopItemType kind) const {
    switch (kind) {
        case EShopItemType::Package:
            return GetPackageSlot(key);
        case EShopItemType::Normal:
            return GetNormalSlot(key);
        case EShopItemType::Mileage:
            return GetMileageSlot(key);
        case EShopItemType::Cash:
            return GetCashSlot(key);
        case EShopItemType::Ads:
            return GetAdsSlot(key);
        // With no slot for these kinds, a purchase update for one of them ends without touching
        // this tab.
        case EShopItemType::Pass:
        case EShopItemType::Event:
            break;
    }
    return nullptr;
}

ShopItemSlot* ShopTapView::GetPackageSlot(int key) const { return SlotOfProduct(PackageSlots, key); }
ShopItemSlot* ShopTapView::GetNormalSlot(int key) const { return AtIndex(NormalSlots, key - FirstNormalKey); }
ShopItemSlot* ShopTapView::GetMileageSlot(int key) const { return AtIndex(MileageSlots, key - FirstMileageKey); }
ShopItemSlot* ShopTapView::GetCashSlot(int key) const { return AtIndex(CashSlots, key - FirstCashKey); }
ShopItemSlot* ShopTapView::GetAdsSlot(int key) const { return AtIndex(AdsSlots, key - FirstAdsKey); }

Toggle* ShopTapView::PageToggle(EShopItemType kind) const {
    const auto page = std::ranges::find(Pages, kind, &Page::Kind);
    return page == std::end(Pages) ? nullptr : &Find<Toggle>(page->Toggle);
}

// Searches only the rows that FillSlot has recorded, so a hidden product never counts and the
// result is empty before the slots are filled. A row belongs to the page in its TabID, not to the
// list its slot came from.
std::optional<EShopItemType> ShopTapPresenter::PageSelling(int itemKey) const {
    std::optional<EShopItemType> best;
    int bestCount = 0;
    for (const Page& page : Pages) {
        const auto onPage = [&](const ShopDataField* row) { return row->TabID == page.Kind; };
        const auto count = std::ranges::count_if(_shown, [&](const ShopDataField* row) {
            return onPage(row) && !row->Rewards.empty() && row->Rewards.front().first == itemKey;
        });
        // The comma puts both assignments under the condition. Only a higher count replaces the
        // best, so on a tie the earlier tab wins: Packages 2 and Goods 2 gives Packages, but Goods
        // 3 gives Goods.
        if (count > bestCount) best = page.Kind, bestCount = static_cast<int>(count);
    }
    if (best) return best;
    // Reached only when no shown product has the item as its first reward; now a place anywhere
    // among the rewards is enough.
    for (const Page& page : Pages) {
        if (std::ranges::any_of(_shown, [&](const ShopDataField* row) {
                return row->TabID == page.Kind && row->Rewards.contains(itemKey);
            })) {
            return page.Kind;
        }
    }
    return std::nullopt;
}

void ShopTapPresenter::ShowShop(const dialog_events::OnRequestShowShop& request) {
    // The tab comes forward even if no page sells the item; the page selection is then left as it
    // was.
    View().OnShowShop.Emit();
    const auto page = PageSelling(request.MissingItem);
    if (Toggle* toggle = page ? View().PageToggle(*page) : nullptr) toggle->SetIsOn(true);
}

void ShopTapPresenter::OnInitialize() {
    Listen(&ShopTapPresenter::ShowShop);
    Listen<ShopSystem::OnUpdateShopProduct>(
        [this](const ShopSystem::OnUpdateShopProduct& update) { Run(OnUpdateShopProduct(update)); });

    AddTo(SubscribeToTextWithComma(Held(item_keys::Diamond), View().TextDia), this);
    AddTo(SubscribeToTextWithUnit(Held(item_keys::FreeCoin), View().TextCoin), this);
    AddTo(SubscribeToText(Held(item_keys::Mileage), View().TextMileage), this);

    for (const KeyedShopSlot& entry : View().GetAllSlots()) FillSlot(entry);
}

void ShopTapPresenter::FillSlot(const KeyedShopSlot& entry) {
    ShopItemSlot& slot = *entry.Slot;
    const ShopProduct* product = FindShopProduct(entry.Key);
    // Leaving here keeps the product out of _shown and without any binding, so a slot hidden now
    // is not filled later by a change of its lock.
    if (!product || !product->Peek().IsActivate) {
        slot.Hide();
        return;
    }
    const ShopDataField& row = product->Peek();
    // Only the address is stored, so the row must stay in place for as long as the presenter uses
    // the list.
    _shown.push_back(&row);

    // Advertisement slots also rewrite their texts whenever the remaining count changes, without
    // waiting for a purchase update.
    if (entry.Kind == EShopItemType::Ads) {
        Observe(product->RemainCount(), [&slot, product](int) { slot.SetSlot(*product); });
    }
    ObserveLockState(*this, *product, slot);
    slot.SetSlot(*product);
    slot.SetEventFlag(row.EventFlag);
    // Every tile of this tab shows its rewards: a goods tile's picture is its reward's icon with the count.
    slot.SetRewardItemSlot(row, ShopRewardItemSlot::ECountForm::Unit);
    SetBuyRequest(slot, entry.Kind, row.Key);
    // The prefix is the same on all pages; the key tells the dots apart and the parent places
    // them, so key 3 on the goods page is shop_ads_3 under shop_normal. The parent is looked up
    // before the price is tested, so even a paid product needs a TabID that has a page.
    BindClaimRedDot(*this, slot, *product, fmt::format("shop_ads_{}", row.Key), PageRedDot(row.TabID));
}

// The update is taken by value because the task resumes a frame later, when the listener's
// reference may be gone.
Task<> ShopTapPresenter::OnUpdateShopProduct(ShopSystem::OnUpdateShopProduct update) {
    ShopItemSlot* slot = View().GetShopSlot(update.ShopItemID, update.ShopItemType);
    const ShopProduct* product = FindShopProductOrHide(slot, update.ShopItemID);
    if (!product) co_return;
    co_await NextFrame();
    // The slot can't be null here, since a missing slot also gives a null product above. Only
    // texts are written; the cover follows through ObserveLockState.
    slot->SetSlot(*product);
}

}  // namespace lf
