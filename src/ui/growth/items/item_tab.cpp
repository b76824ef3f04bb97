#include "ui/growth/items/item_tab.h"

#include <fmt/format.h>

#include "app/sound/sound_type.h"
#include "growth/inventory/item_level_buff_system.h"
#include "ui/growth/items/combine_popup.h"
#include "ui/growth/items/item_display.h"
#include "ui/growth/items/random_option_popup.h"
#include "ui/growth/items/upgrade_popup.h"

namespace lf {

ItemPage* ItemTabView::GetPage(EItemTypes kind) const {
    const auto found = std::ranges::find(Pages, kind, &ItemPage::Kind);
    return found == Pages.end() ? nullptr : *found;
}

InventoryItemSlot* ItemTabView::GetSlot(int itemKey) const {
    const BaseItem* item = InventorySystem::Instance().SafeGetItem(itemKey);
    const ItemPage* page = item ? GetPage(item->ItemType()) : nullptr;
    return page ? page->FindSlot(itemKey) : nullptr;
}

void ItemTabPresenter::OnInitialize() {
    Listen(&ItemTabPresenter::OnUpdatedItem);
    Listen(&ItemTabPresenter::OnCombineSuccessFx);
    for (ItemPage* page : View().Pages) {
        for (BaseItem* item : InventorySystem::Instance().GetItemList(page->Kind)) SetupSlot(page->Slots.Take(), *item);
        if (page->Bonus) SubscribeLevelBuff(*page);
    }
    WireButtons();
    View().Panel.ShowNothing();
}

void ItemTabPresenter::SetupSlot(InventoryItemSlot& slot, BaseItem& item) {
    slot.Object().SetName(fmt::format("Item_{}", item.Key()));
    if (slot.Stars) slot.Stars->InitStars(item.Peek().MaxLv / 2);
    slot.Equipment->SetActive(IsEquipped(item));
    const auto show = [&slot, &item] { item_display::ShowItem(slot, item); };
    Observe(item.Level(), show);
    Observe(item.Quantity().Changed(), show);
    Observe(item.CanUse(), [&slot](bool isOwned) { slot.SetCanEquip(isOwned); });
    OnClick(slot.Button, [this, &item] { OnSlotClicked(item); });
}

void ItemTabPresenter::SubscribeLevelBuff(ItemPage& page) {
    const bool countsAsArmor = page.Kind == EItemTypes::Helmet || page.Kind == EItemTypes::Glove;
    const EItemTypes group = countsAsArmor ? EItemTypes::Armor : page.Kind;
    const auto& buffs = ItemLevelBuffSystem::Instance();
    Observe(buffs.BuffExp(group), [&page, group] { page.Bonus->ShowBonusOf(group); });
    Observe(buffs.BuffLevels(group).Changed(), [this, &page, group] {
        page.Bonus->ShowBonusOf(group);
        RefreshPanel();
    });
}

void ItemTabPresenter::WireButtons() {
    using Upgrade = UpgradePopupPresneter;
    const auto opensUpgrade = [](Upgrade::EUpgradeType type) {
        return [type](BaseItem& item) { TriggerEvent(Upgrade::OnRequestOpenUpgradePopup{item.Key(), type}); };
    };
    const ItemPanel& panel = View().Panel;
    OnClickWithItem(panel.ButtonEnchant, opensUpgrade(Upgrade::EUpgradeType::Level));
    OnClickWithItem(panel.ButtonAdvancement, opensUpgrade(Upgrade::EUpgradeType::Grade));
    OnClickWithItem(panel.ButtonAccEnchant, opensUpgrade(Upgrade::EUpgradeType::BigLevel));
    OnClickWithItem(panel.ButtonOptionChange, [](BaseItem& item) {
        TriggerEvent(RandomOptionPresenter::OnRequestOpenRandomOptionPopup{item.Key()});
    });
    OnClickWithItem(panel.ButtonCombine, [](BaseItem& item) {
        TriggerEvent(CombinePopupPresenter::OnRequestOpenItemCombinePopup{item.Key()});
    });
    OnClickWithItem(panel.ButtonCombineAll, [](BaseItem& item) {
        TriggerEvent(InventorySystem::OnRequestCombineItemAll{item.ItemType(), item.Key()});
    });
}

void ItemTabPresenter::OnClickWithItem(Button& button, std::function<void(BaseItem&)> action) {
    OnClick(button, [this, action = std::move(action)] {
        if (BaseItem* item = Selected()) action(*item);
    });
}

void ItemTabPresenter::ShowStock(std::string_view chip, int itemKey) {
    LocalizationTextHelper& label = TextOf(Element(View().Find(chip), "Text"));
    const Reactive<BigWrapper>& stock = InventorySystem::Instance().GetItem(itemKey).Quantity();
    Observe(stock, [&label](const BigWrapper& count) { label.SetFormat(count.ToUnitString()); });
}

BaseItem* ItemTabPresenter::Selected() const {
    return _lastSelectedSlot ? &InventorySystem::Instance().GetItem(_lastSelectedSlot->ItemKey()) : nullptr;
}

void ItemTabPresenter::Select(BaseItem* item) {
    if (_lastSelectedSlot) _lastSelectedSlot->SetIsSelect(false);
    _lastSelectedSlot = item ? View().GetSlot(item->Key()) : nullptr;
    if (_lastSelectedSlot) _lastSelectedSlot->SetIsSelect(true);
    RefreshPanel();
}

void ItemTabPresenter::RefreshPanel() {
    if (BaseItem* item = Selected()) {
        View().Panel.ShowItem(*item, IsEquipped(*item), _lastSelectedSlot);
    } else {
        View().Panel.ShowNothing();
    }
}

void ItemTabPresenter::RefreshEquippedMark(int itemKey) {
    InventoryItemSlot* slot = View().GetSlot(itemKey);
    if (!slot) return;
    const BaseItem& item = InventorySystem::Instance().GetItem(itemKey);
    slot->Equipment->SetActive(IsEquipped(item));
    if (&item == Selected()) RefreshPanel();
}

void ItemTabPresenter::OnUpdatedItem(const InventorySystem::OnUpdatedItem& event) {
    if (_lastSelectedSlot && _lastSelectedSlot->ItemKey() == event.ItemKey) RefreshPanel();
}

void ItemTabPresenter::OnCombineSuccessFx(const InventorySystem::OnRequestCombineSuccessFx& event) {
    InventoryItemSlot* slot = View().GetSlot(event.ItemKey);
    if (event.IsPopup || !event.Result || !slot) return;
    if (!View().GetPage(InventorySystem::Instance().GetItemTypes(event.ItemKey))->IsHalfInView(*slot)) return;
    slot->SuccessFX->Play();
    SoundTypeUtils::TryPlay(ESoundType::Success);
}

}  // namespace lf
