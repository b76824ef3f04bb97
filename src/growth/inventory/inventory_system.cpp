/*
 * Creates the item records, fills them from the save in two steps, and then serves lookups, grants
 * and payments. Awake makes the records from the table. OnLoaded leads to Restore, which binds the
 * slots and loads the records, and OnLoadCompleted to CompleteLoad, which sends the worn items'
 * stats and so needs both in place. Each of these two handlers drops its own subscription first,
 * so it runs once for each OnEnable. AddItems and RemoveItems report to analytics, while
 * TrySubtractItem raises OnUpdatedItem instead.
 */
#include "growth/inventory/inventory_system.h"

#include <algorithm>

#include "contracts/save_events.h"
#include "data/tables/database_manager.h"
#include "engine/core/log.h"
#include "growth/growth_analytics.h"

namespace lf {
namespace {

constexpr int FarthestNeighbour = 1001;

}  // namespace

void InventorySystem::Awake() {
    for (const auto& [key, row] : Table<ItemDataTable>().Fields) {
        // A row finer than God gets no record, so a key can be in the table and still find nothing
        // here.
        if (row.Grade <= EGrade::God) _items.try_emplace(key, row);
    }
    _isInitialized = true;
}

void InventorySystem::OnEnable() {
    _onLoaded = EventBus::Listen<save_events::OnLoaded>([this] { Restore(); });
    _onLoadCompleted = EventBus::Listen<save_events::OnLoadCompleted>([this] { CompleteLoad(); });
    WhileEnabled().Listen(this, &InventorySystem::Grant);
    WhileEnabled().Listen(this, &InventorySystem::Enchant);
    WhileEnabled().Listen(this, &InventorySystem::Combine);
    // CombineAll waits between items, so it runs as a task and not as a plain handler.
    WhileEnabled().Listen<OnRequestCombineItemAll>([this](const auto& request) { Life().Run(CombineAll(request)); });
}

void InventorySystem::Restore() {
    _onLoaded.Dispose();
    BindSlots();
    for (auto& [key, item] : _items) {
        item.RestoreState();
        // Observing starts after the restore, so that loading does not raise OnUpdatedItem for
        // each record.
        item.ObserveUpdate();
    }
}

void InventorySystem::CompleteLoad() {
    _onLoadCompleted.Dispose();
    ReapplyEquipment();
    TriggerEvent(stat_events::OnUpdateStat{});

    const Reactive<BigWrapper>& diamonds = GetItem(item_keys::Diamond).Quantity();
    // The starting value is read after the restore, so the loaded stock is not reported as a gain.
    Life().Observe(diamonds.Changed(), [older = diamonds.Value()](const BigWrapper& newer) mutable {
        // A fall from 500 to 450 reports 500 and 450, and leaves 450 as the older value for the
        // next change.
        growth_analytics::ReportDiamondChange(std::exchange(older, newer), newer);
    });
}

void InventorySystem::Grant(const OnRequestAddItem& request) {
    for (const auto& [key, count] : request.DrawingItems) {
        if (!FindRow<ItemDataTable>(key)) continue;
        AddItems(key, count, request.SourceID);
        TriggerEvent(OnUpdatedItem{key});
    }
    TriggerEvent(OnAddedItem{request.DrawingItems});
}

BaseItem* InventorySystem::FindOrLog(int key) {
    BaseItem* item = SafeGetItem(key);
    if (!item) Log::Info(fmt::format("Item {} 이 없습니다.", key));
    return item;
}

EItemTypes InventorySystem::GetItemTypes(int key) {
    const BaseItem* item = FindOrLog(key);
    return item ? item->ItemType() : EItemTypes::None;
}

std::vector<BaseItem*> InventorySystem::GetItemList(EItemTypes type) {
    std::vector<BaseItem*> items;
    for (auto& [key, item] : _items) {
        if (item.ItemType() == type) items.push_back(&item);
    }
    return items;
}

bool InventorySystem::IsFirstItem(int key) {
    const BaseItem* item = FindOrLog(key);
    // The list holds at least the item itself, so front is valid.
    return item && GetItemList(item->ItemType()).front() == item;
}

bool InventorySystem::IsLastItem(int key) {
    const BaseItem* item = FindOrLog(key);
    return item && GetItemList(item->ItemType()).back() == item;
}

BaseItem* InventorySystem::FindNeighbour(int key, int direction) {
    const BaseItem* item = FindOrLog(key);
    if (!item) return nullptr;
    for (int distance = 1; distance <= FarthestNeighbour; ++distance) {
        const int probe = key + direction * distance;
        if (probe < 1) break;
        if (BaseItem* neighbour = SafeGetItem(probe)) {
            // The first record met settles it: from key 102, with 103 and 104 free, a 105 of
            // another type gives null even if 106 would match.
            return neighbour->ItemType() == item->ItemType() ? neighbour : nullptr;
        }
    }
    return nullptr;
}

bool InventorySystem::ContainsItem(int key, const BigWrapper& count) {
    const BaseItem* item = FindOrLog(key);
    return item && item->Has(count);
}

bool InventorySystem::CanAfford(const ItemCounts& price) const {
    return std::ranges::all_of(MergeCounts(price), [this](const auto& entry) {
        const BaseItem* item = _items.Find(entry.first);
        return !item || item->Has(entry.second);
    });
}

void InventorySystem::AddItems(int key, const BigWrapper& count, const std::string& sourceID) {
    BaseItem* item = FindOrLog(key);
    if (!item) return;
    item->Add(count);
    // The report carries the stock after the grant, not the amount added.
    growth_analytics::ReportAcquisition(item->ItemType(), sourceID, item->Quantity().Value());
}

bool InventorySystem::RemoveItems(int key, const BigWrapper& count, const std::string& spendID) {
    BaseItem* item = FindOrLog(key);
    if (!item || !item->TryTake(count)) return false;
    if (item->ItemType() != EItemTypes::Gold) {
        growth_analytics::ReportSpending(item->ItemType(), spendID, item->Quantity().Value());
    }
    return true;
}

bool InventorySystem::TrySubtractItem(int key, const BigWrapper& count) {
    if (!GetItem(key).TryTake(count)) return false;
    TriggerEvent(OnUpdatedItem{key});
    return true;
}

}  // namespace lf
