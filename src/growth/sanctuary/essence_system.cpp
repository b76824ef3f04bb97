/*
 * Opens the essence slots in order and rolls a random stat option for them in each preset. Restore
 * lays out one lock record per slot and one option record per slot and preset, then binds them to
 * the save. TryUnlock and TryChangeStat both get their options from RollOption. ApplyStat sends a
 * slot's option in the active preset to the stat system, after a roll or when the whole preset is
 * applied.
 */
#include "growth/sanctuary/essence_system.h"

#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/date_time.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

// Slot 7 of preset 2 is 207. Slot keys have to stay below 100, or they would run into the next
// preset.
int RecordKey(int preset, int slot) { return EssenceSystem::ToKey(preset) + slot; }

const auto& SlotRows() { return Table<EessenceDataTable>().Fields; }

}  // namespace

std::vector<int> EssenceSystem::IterateKeyFromPresetNumber() {
    std::vector<int> keys;
    for (int preset = 1; preset <= PresetCount; ++preset) keys.push_back(ToKey(preset));
    return keys;
}

const EessenceDataField& EssenceMetadata::Peek() const { return Row<EessenceDataTable>(_key); }

const EessenceDataField& EssencePlayData::Peek() const { return Row<EessenceDataTable>(_key); }

const StatOptionDataField& EssencePlayData::StatPeek() const { return Row<StatOptionDataTable>(_statKey); }

void EssenceSystem::Awake() {
    using namespace std::chrono_literals;
    // The millisecond within the current second, 0 to 999.
    _statPicker.ReSeed(static_cast<int>(DateTime::Now().TimeOfDay() % 1s / 1ms));
    for (const auto& [key, option] : Table<StatOptionDataTable>().Fields) _statPicker.Add(key, option.Percent);
}

void EssenceSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>(
        [this] { Life().Observe(EssencePreset, [this] { ApplyActivePreset(); }); });
}

void EssenceSystem::Restore() {
    for (const auto& [key, row] : SlotRows()) {
        _essenceMetas.Set(key, EssenceMetadata(key));
        for (const int presetKey : IterateKeyFromPresetNumber()) {
            // The map key names preset and slot, but the record holds the bare slot key, which
            // Peek needs to find its row.
            _essencePlayData.Set(presetKey + key, EssencePlayData(key));
        }
    }
    Life().Add(SaveUtils::OverwriteAndObserveRef(_essenceMetas, save_keys::EssenceMetadata));
    Life().Add(SaveUtils::OverwriteAndObserveRef(_essencePlayData, save_keys::EssencePlayData));
    Life().Add(SaveUtils::GetOrSetAndObserve(EssencePreset, save_keys::EssenceGroup));
    for (const auto& [key, slot] : _essenceMetas) {
        // Not saved itself, but derived from the highest open slot.
        if (slot.IsUnlocked()) _lastUnlockedKey = std::max(_lastUnlockedKey, key);
    }
}

const EssencePlayData& EssenceSystem::GetEssencePlayData(int preset, int key) const {
    return _essencePlayData.At(RecordKey(preset, key));
}

void EssenceSystem::ApplyActivePreset() {
    for (const auto& [key, slot] : _essenceMetas) {
        if (slot.IsUnlocked()) ApplyStat(key);
    }
}

void EssenceSystem::ApplyStat(int key) {
    const std::string id = fmt::format("Essence_{}", key);
    // After a roll or a preset change the record no longer tells which stat was raised before, so
    // that comes from _raisedStatBySlot. Without the removal, a slot that changed stats would go
    // on raising the old one as well.
    if (const auto raised = _raisedStatBySlot.extract(key)) RequestRemoveStatModifier(raised.mapped(), id);

    const EssencePlayData& record = GetEssencePlayData(EssencePreset.Value(), key);
    if (record.StatKey() == 0) return;
    const StatOptionDataField& option = record.StatPeek();
    RequestAddStatModifier(option.StatType, {id, option.LevelUpStat});
    _raisedStatBySlot[key] = option.StatType;
}

void EssenceSystem::RollOption(int preset, int key) {
    const int option = _statPicker.GetRandomPick();
    // Stored first, because ApplyStat reads the record back.
    _essencePlayData.Set(RecordKey(preset, key), EssencePlayData(key, option));
    if (preset == EssencePreset.Value()) ApplyStat(key);
    TriggerEvent(OnEssenceStatChanged{preset, key, option});
}

bool EssenceSystem::CanUnlock() const {
    // Slot keys have to run on from 1 without a gap; past the last one there is no row, and the
    // answer is false.
    const auto* next = FindRow<EessenceDataTable>(_lastUnlockedKey + 1);
    return next && InventorySystem::Instance().ContainsItem(next->Unlock_NeedItemID, next->LevelUp_NeedItem_Cnt);
}

bool EssenceSystem::TryUnlock() {
    const auto* next = FindRow<EessenceDataTable>(_lastUnlockedKey + 1);
    if (!next || !InventorySystem::Instance().GetItem(next->Unlock_NeedItemID).TryTake(next->LevelUp_NeedItem_Cnt)) {
        return false;
    }

    _essenceMetas.At(next->Key).Unlock();
    SaveUtils::CallSaveFlag(_essenceMetas);
    for (const int presetKey : IterateKeyFromPresetNumber()) RollOption(ToPreset(presetKey), next->Key);
    _lastUnlockedKey = next->Key;
    TriggerEvent(OnEssenceStatUnlocked{next->Key});
    return true;
}

bool EssenceSystem::TryChangeStat(int preset, int key) {
    const EessenceDataField& row = GetEssencePlayData(preset, key).Peek();
    BaseItem* goods = InventorySystem::Instance().SafeGetItem(row.OptionChange_NeedItemID);
    // Payment is the last condition, so a locked slot costs nothing.
    if (!GetEssenceMetadata(key).IsUnlocked() || !goods || !goods->TryTake(row.OptionChange_NeedItem_Cnt)) return false;
    RollOption(preset, key);
    return true;
}

}  // namespace lf
