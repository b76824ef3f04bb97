/*
 * Keeps the slates' levels and sends each one's stat to the stat system, once a load has completed
 * and after each level gained.
 */
#include "growth/sanctuary/slate_system.h"

#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "growth/inventory/inventory_system.h"

namespace lf {

const SlateDataField& SlatePlayData::Peek() const { return Row<SlateDataTable>(_key); }

void SlatePlayData::ApplyStat() const {
    RequestAddStatModifier(Peek().Stat_Type, {fmt::format("Slate_{}", _key), BigWrapper(Peek().LevelUp_Stat) * _level});
}

const OrderedMap<int, SlateDataField>& SlateSystem::SlateFields() { return Table<SlateDataTable>().Fields; }

void SlateSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] {
        for (const auto& [key, row] : SlateFields()) _slates.At(key).ApplyStat();
    });
}

void SlateSystem::Restore() {
    // TryLevelUp and the listener above look slates up with At and count on an entry for every
    // row.
    for (const auto& [key, row] : SlateFields()) _slates.Set(key, SlatePlayData(key));
    Life().Add(SaveUtils::OverwriteAndObserveRef(_slates, save_keys::Slate));
}

bool SlateSystem::TryLevelUp(int key) {
    SlatePlayData& slate = _slates.At(key);
    const SlateDataField& row = slate.Peek();
    BaseItem* goods = InventorySystem::Instance().SafeGetItem(row.LevelUp_NeedItemID);
    // TryTake comes last, so that an attempt on a slate at its cap costs nothing.
    if (slate.Level() >= row.MaxLv || !goods || !goods->TryTake(row.LevelUp_NeedItem_Cnt)) return false;

    // Changed in place, so the save is flagged by hand.
    ++slate._level;
    SaveUtils::CallSaveFlag(_slates);
    TriggerEvent(OnSlateLevelUp{key, slate.Level()});
    slate.ApplyStat();
    return true;
}

}  // namespace lf
