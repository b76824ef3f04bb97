/*
 * Keeps a level for each altar of the table, turns the levels into stats, and takes payment for
 * upgrades and summons. Restore puts the altars in place at load, and their stats are sent when
 * the load completes. TryUpgrade checks, pays and then goes through SetLevel, as ClearAll does, so
 * that level, stat and save change together. TryDraw pays and then hands the summon over as an
 * event.
 */
#include "growth/sanctuary/altar_system.h"

#include <algorithm>

#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "growth/drawing/drawing_system.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {

const auto& AltarRows() { return Table<AltarDataTable>().Fields; }

}  // namespace

const AltarDataField& AltarPlayData::Peek() const { return Row<AltarDataTable>(_key); }

// Sends the total for the level, not the last step's gain, under the altar's own id: 5 per level
// at level 3 is sent as 15.
void AltarPlayData::ApplyStat() const {
    RequestAddStatModifier(Peek().Stat_Type, {fmt::format("Altar_{}", _key), CalcedStat()});
}

int ToDrawingKey(EAltarGrade grade) { return DrawingSystem::GetDrawDataIndex(EDrawingItemTypes::Essence, grade); }

void AltarSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] {
        for (const auto& [key, row] : AltarRows()) _altars.At(key).ApplyStat();
    });
}

void AltarSystem::Restore() {
    for (const auto& [key, row] : AltarRows()) _altars.Set(key, AltarPlayData(key));
    Life().Add(SaveUtils::OverwriteAndObserveRef(_altars, save_keys::Altars));
}

void AltarSystem::SetLevel(AltarPlayData& altar, int level) {
    // The level is changed in place rather than with _altars.Set, so the save is flagged by hand
    // below. ApplyStat reads the new level and has to follow it.
    altar._level = level;
    altar.ApplyStat();
    SaveUtils::CallSaveFlag(_altars);
}

bool AltarSystem::IsOverLevelUp(int altarKey, int number) const {
    const AltarPlayData& altar = _altars.At(altarKey);
    return number > altar.Peek().MaxLv - altar.Level();
}

int AltarSystem::GetCost(int altarKey, int number) const {
    return number * _altars.At(altarKey).Peek().LevelUp_NeedItem_Cnt;
}

bool AltarSystem::TryUpgrade(int altarKey, int number) {
    AltarPlayData& altar = _altars.At(altarKey);
    // A negative number would pass the cap check and give a negative cost. With 5 levels left,
    // asking for 6 buys none.
    if (number <= 0 || IsOverLevelUp(altarKey, number)) return false;
    if (!TryConsumeItems(altar.Peek().LevelUp_NeedItemID, GetCost(altarKey, number))) return false;
    SetLevel(altar, altar.Level() + number);
    return true;
}

void AltarSystem::ClearAll() {
    AltarSystem& system = Instance();
    for (const auto& [key, row] : AltarRows()) system.SetLevel(system._altars.At(key), 0);
}

bool AltarSystem::CanDraw(EAltarGrade grade) const {
    // A grade without altars gives false, and so does not lock the one above it.
    return std::ranges::any_of(AltarRows(), [&](const auto& entry) {
        return entry.second.Grade == grade && !_altars.At(entry.first).IsMaxLevel();
    });
}

bool AltarSystem::IsLockGrade(EAltarGrade grade) const {
    return grade > EAltarGrade::Normal && CanDraw(static_cast<EAltarGrade>(std::to_underlying(grade) - 1));
}

bool AltarSystem::TryDraw(EAltarGrade grade, int priceIndex) {
    const int drawingKey = ToDrawingKey(grade);
    if (!TryConsumeCost(drawingKey, priceIndex)) return false;
    const EDrawingItemTypes type = Row<DrawingDataTable>(drawingKey).DrawingList;
    TriggerEvent(DrawingSystem::OnRequestDrawing{type, GetDrawingCount(priceIndex), grade});
    return true;
}

bool AltarSystem::TryConsumeCost(int drawingKey, int priceIndex) {
    const DrawingDataField& row = Row<DrawingDataTable>(drawingKey);
    return TryConsumeItems(row.UseGoods, row.PriceList.at(priceIndex).first);
}

bool AltarSystem::TryConsumeItems(int itemKey, int cost) {
    return InventorySystem::Instance().GetItem(itemKey).TryTake(cost);
}

EDrawingCountType AltarSystem::GetDrawingCount(int priceIndex) {
    // The enum runs one ahead of the price list: index 0 is value 1, and the last index allowed
    // gives Gacha_300.
    const bool isListed = priceIndex >= 0 && priceIndex < std::to_underlying(EDrawingCountType::Gacha_300);
    return isListed ? static_cast<EDrawingCountType>(priceIndex + 1) : EDrawingCountType::None;
}

}  // namespace lf
