/*
 * Builds the slots of a tab and ties them to the inventory by observers, so that changes of level,
 * stock and ownership reach the screen by themselves. A tap goes to the derived tab's
 * Slot_OnClick; SelectSlot makes a slot the current one, copies it into the panel's preview and
 * fills the panel around the copy. The remembered slot is the only selection state kept here: the
 * buttons, stat lines and refreshes all start from it. Popups are opened by events that carry the
 * item's key.
 */
#include "ui/growth/items/item_tab.h"

#include <fmt/format.h>

#include "app/sound/sound_type.h"
#include "contracts/item_types.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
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
    // A key that the inventory does not know and a kind without a page both end in null, so
    // callers need only one check.
    const BaseItem* item = InventorySystem::Instance().SafeGetItem(itemKey);
    const ItemPage* page = item ? GetPage(item->ItemType()) : nullptr;
    return page ? page->FindSlot(itemKey) : nullptr;
}

std::vector<InventoryItemSlot*> ItemTabView::AllSlots() const {
    std::vector<InventoryItemSlot*> slots;
    for (const ItemPage* page : Pages)
        slots.insert(slots.end(), page->Slots.Shown().begin(), page->Slots.Shown().end());
    return slots;
}

ScrollArea* ItemTabView::GetItemScrollRect(EItemTypes kind) const {
    const ItemPage* page = GetPage(kind);
    return page ? &page->List() : nullptr;
}

void ItemTabView::SelectSlot(InventoryItemSlot& slot) {
    Panel.DiselectedPanel.Hide();
    Panel.SelectedPanel.Show();
    slot.SetIsSelect(true);
    InventoryItemSlot& preview = Panel.SelectedSlot();
    preview.CopyFrom(slot);
    // The copy takes the labels' words; the preview shows them as its slot does.
    const auto isShown = [](const LocalizationTextHelper* label) { return label && label->Object().IsActive(); };
    if (preview.Count) preview.Count->Object().SetActive(isShown(slot.Count));
    if (preview.Quality) preview.Quality->Object().SetActive(isShown(slot.Quality));
}

void ItemTabView::UnselectSlot() {
    Panel.DiselectedPanel.Show();
    Panel.SelectedPanel.Hide();
}

void ItemTabPresenter::OnInitialize() {
    Listen(&ItemTabPresenter::OnUpdatedItem);
    Listen(&ItemTabPresenter::OnCombineSuccessFx);
    for (ItemPage* page : View().Pages) {
        // The inventory tab makes its box slots itself, once the inventory is loaded.
        if (page->Kind == EItemTypes::RandomBox) continue;
        for (const BaseItem* item : InventorySystem::Instance().GetItemList(page->Kind)) {
            InventoryItemSlot& slot = page->Slots.Take();
            slot.SetItem(item->Key());
            slot.Object().SetName(fmt::format("Item_{}", item->Key()));
        }
        if (page->Bonus) SubscribeLevelBuff(*page);
    }
    // Binding waits until the pages have their slots and the slots their keys, because the record
    // is looked up by the slot's key.
    for (InventoryItemSlot* slot : View().AllSlots())
        SetupSlot(*slot, InventorySystem::Instance().GetItem(slot->ItemKey()));
    WireButtons();
    View().UnselectSlot();
}

void ItemTabPresenter::SetupSlot(InventoryItemSlot& slot, BaseItem& item) {
    // Each star stands for two levels, and the division drops a remainder: a MaxLv of 10 gives 5
    // stars, and so does 11.
    if (slot.Stars) slot.Stars->InitStars(item.Peek().MaxLv / 2);
    slot.Equipment->SetActive(IsEquipped(item));
    // The observers hold the slot and the item by reference, so both must live as long as the
    // subscriptions. Level and quantity share one callback that redraws the whole slot.
    const auto show = [&slot, &item] { item_display::ShowItem(slot, item); };
    Observe(item.Level(), show);
    Observe(item.Quantity().Changed(), show);
    Observe(item.CanUse(), [&slot](bool isOwned) { slot.SetCanEquip(isOwned); });
    // Gear, accessories and pets: each item type that is worn.
    if (lf::IsEquipment(item.ItemType())) {
        Observe(item.Level(), [this, key = item.Key()](const BigWrapper& level) { UpdateStatUI(level, key); });
    }
    OnClick(slot.Button, [this, &slot] { Slot_OnClick(slot); });
}

void ItemTabPresenter::SubscribeLevelBuff(ItemPage& page) {
    // Helmets and gloves have no buff group of their own here: their pages show the level and
    // experience of the Armor group.
    const bool countsAsArmor = page.Kind == EItemTypes::Helmet || page.Kind == EItemTypes::Glove;
    const EItemTypes group = countsAsArmor ? EItemTypes::Armor : page.Kind;
    const auto& buffs = ItemLevelBuffSystem::Instance();
    CollectionBonus& bonus = *page.Bonus;
    // The starting level is shown directly, which also sets the bounds of the experience before
    // its value is observed. Later changes come through Changed() and refresh the panel as well.
    UpdateLevel(bonus, group, buffs.BuffLevels(group).Value());
    Observe(buffs.BuffLevels(group).Changed(), [this, &bonus, group](int level) {
        UpdateLevel(bonus, group, level);
        RefreshPanel();
    });
    Observe(buffs.BuffExp(group), [&bonus](int exp) { UpdateExp(bonus, exp); });
}

void ItemTabPresenter::UpdateLevel(CollectionBonus& bonus, EItemTypes group, int level) {
    constexpr float PercentPerBasisPoint = 0.01f;
    // The group and the level must both be in the table, as at() has no fallback.
    const auto& keysByLevel = Table<ItemLevelBuffDataTable>().KeysByTypeLevel.at(group);
    const auto& row = Row<ItemLevelBuffDataTable>(keysByLevel.at(level));
    const auto previous = keysByLevel.find(level - 1);
    // The bar runs from the Needs_Level of the level before to that of this one. If those are 10
    // and 30, it spans 10 to 30; the first level has no row before it and starts from 0.
    bonus.SetMinBonusExp(previous == keysByLevel.end() ? 0 : Row<ItemLevelBuffDataTable>(previous->second).Needs_Level);
    bonus.SetMaxBonusExp(row.Needs_Level);
    bonus.SetLevel(level);
    // Multiply_Stat is in hundredths of a percent: 1500 becomes 15.
    bonus.SetStat(BigWrapper(static_cast<float>(row.Multiply_Stat) * PercentPerBasisPoint).Round());
}

void ItemTabPresenter::WireButtons() {
    using Upgrade = UpgradePopupPresneter;
    const auto opensUpgrade = [](Upgrade::EUpgradeType type) {
        // Only the key and the upgrade type go into the event, so the popup does not depend on the
        // tab's selection afterwards.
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
        // The item is looked up at the click, not when the button is wired, so one wiring serves
        // every later selection.
        if (BaseItem* item = LastSelectedItem()) action(*item);
    });
}

void ItemTabPresenter::ShowStock(std::string_view chip, int itemKey) {
    LocalizationTextHelper& label = TextOf(Element(View().Find(chip), "Text"));
    const Reactive<BigWrapper>& stock = InventorySystem::Instance().GetItem(itemKey).Quantity();
    // The label is held by reference and must outlive this subscription.
    Observe(stock, [&label](const BigWrapper& count) { label.SetFormat(count.ToUnitString()); });
}

BaseItem* ItemTabPresenter::LastSelectedItem() const {
    return _lastSelectedSlot ? &InventorySystem::Instance().GetItem(_lastSelectedSlot->ItemKey()) : nullptr;
}

void ItemTabPresenter::UnselectSlot() {
    // The mark has to go before the pointer is cleared, since nothing else here remembers which
    // slot carried it.
    if (_lastSelectedSlot) _lastSelectedSlot->SetIsSelect(false);
    _lastSelectedSlot = nullptr;
    View().UnselectSlot();
}

void ItemTabPresenter::SelectSlot(InventoryItemSlot& slot) {
    // The slot is remembered first because FillPanel dereferences LastSelectedItem() without a
    // check. The view copies the slot next, as FillPanel then adjusts that copy.
    _lastSelectedSlot = &slot;
    View().SelectSlot(slot);
    FillPanel();
}

void ItemTabPresenter::RefreshPanel() {
    if (!_lastSelectedSlot) return;
    View().SelectSlot(*_lastSelectedSlot);
    FillPanel();
}

void ItemTabPresenter::FillPanel() {
    const BaseItem& item = *LastSelectedItem();
    View().Panel.ShowItem(item, IsEquipped(item));
}

void ItemTabPresenter::UpdateStatUI(const BigWrapper& level, int itemKey) {
    // Every worn kind of item reports its level here, selected or not, so the key filters out the
    // rest. The stats use the level handed over by the observer.
    if (_lastSelectedSlot && _lastSelectedSlot->ItemKey() == itemKey)
        View().Panel.ShowStats(*LastSelectedItem(), level);
}

void ItemTabPresenter::RefreshEquippedMark(int itemKey) {
    InventoryItemSlot* slot = View().GetSlot(itemKey);
    if (!slot) return;
    const BaseItem& item = InventorySystem::Instance().GetItem(itemKey);
    // The slot's own mark is set before the panel is refreshed, because the refresh copies the
    // preview from this slot.
    slot->Equipment->SetActive(IsEquipped(item));
    if (slot == _lastSelectedSlot) RefreshPanel();
}

void ItemTabPresenter::OnUpdatedItem(const InventorySystem::OnUpdatedItem& event) {
    if (_lastSelectedSlot && _lastSelectedSlot->ItemKey() == event.ItemKey) RefreshPanel();
}

void ItemTabPresenter::OnCombineSuccessFx(const InventorySystem::OnRequestCombineSuccessFx& event) {
    InventoryItemSlot* slot = View().GetSlot(event.ItemKey);
    // Combines made in the popup are left out, as are failed ones and items without a slot in this
    // tab. A slot that was found also means that its kind has a page, which the unchecked
    // GetPage() below relies on.
    if (event.IsPopup || !event.Result || !slot) return;
    // A slot with fewer than two corners in the list gets neither the effect nor the sound.
    if (!View().GetPage(InventorySystem::Instance().GetItemTypes(event.ItemKey))->IsHalfInView(*slot)) return;
    slot->SuccessFX->Play();
    SoundTypeUtils::TryPlay(ESoundType::Success);
}

}  // namespace lf
