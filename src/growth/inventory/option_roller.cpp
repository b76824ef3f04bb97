/*
 * Gives the open slots of an item new options, drawn by weight. The constructor fills the picker
 * once from the option table, and Roll then collects the slots, tests for refusals, pays and
 * draws. The item's stat modifiers are taken off around the switch if the item is in force.
 */
#include "growth/inventory/option_roller.h"

#include <algorithm>

#include "data/tables/database_manager.h"
#include "engine/core/date_time.h"
#include "growth/inventory/inventory_system.h"

namespace lf {
namespace {
constexpr int SeedMask = 0xffff;
}  // namespace

OptionRoller::OptionRoller() : _randomPicker(0) {
    ReSeed();
    for (const auto& [key, row] : Table<StatOptionDataTable>().Fields) {
        // A row with a percentage of 0 or less can never be drawn and does not count toward the
        // TooFewOptions test.
        if (row.Percent > 0) _randomPicker.Add(key, row.Percent);
    }
}

bool OptionRoller::IsOpen(const BaseItem& item, int slot) {
    // Slots count from 0 and gates from 1, so slot 0 looks at gate 1. The level has to exceed the
    // gate: with a gate at 10, level 10 is still closed and level 11 opens the slot.
    return item.CanOptionChange() && slot < std::ssize(item.Peek().LevelUpLocks) &&
           item.Level().Value() > item.GetCurrentLockLevel(slot + 1);
}

const StatOptionDataField* OptionRoller::OptionIn(const BaseItem& item, int slot) {
    const auto option = item.StatOptions().find(slot);
    if (option == item.StatOptions().end() || !IsOpen(item, slot)) return nullptr;
    return FindRow<StatOptionDataTable>(option->second);
}

int OptionRoller::GetCost(const BaseItem& item, Held held) {
    // Each held slot adds the base price once more: at a base of 10 with two slots held, a roll
    // costs 30.
    return item.Peek().OptionHave_Cnt * static_cast<int>(held.count() + 1);
}

void OptionRoller::ReSeed() { _randomPicker.ReSeed(static_cast<int>(DateTime::Now().Ticks & SeedMask)); }

IResult<std::vector<OptionRoller::Drawn>, OptionRoller::ERefusal> OptionRoller::Roll(BaseItem& item, Held held) {
    std::vector<Drawn> drawn;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (IsOpen(item, slot) && !held[slot]) drawn.push_back({.Slot = slot});
    }
    if (drawn.empty()) return Error{ERefusal::NothingToRoll};
    // DrawDistinctKeys loops until it has SlotCount different keys, so with fewer options it would
    // never end.
    if (std::ssize(_randomPicker.GetItemDictReadonly()) < SlotCount) return Error{ERefusal::TooFewOptions};

    auto& inventory = InventorySystem::Instance();
    const std::string spendID = fmt::format("randomOption_{}", item.Key());
    if (!inventory.RemoveItems(item_keys::SmeltingStone, GetCost(item, held), spendID)) {
        return Error{ERefusal::NotEnoughStones};
    }

    const std::vector<int> keys = DrawDistinctKeys();
    const bool isInForce = inventory.IsInForce(item.Key());
    // The modifiers come off while the item still has its old options, and go back on after the
    // last switch, so that they match the options they were made from.
    if (isInForce) item.RemoveStatModify();
    for (auto& [slot, row] : drawn) {
        // There is a key for each of the five slots, so the slot is a valid index. If only slots 1
        // and 4 are rolled, keys[1] and keys[4] are used and the other three are dropped.
        row = &Row<StatOptionDataTable>(keys[slot]);
        item.SwitchStatOption(slot, row->Key);
    }
    if (isInForce) item.AddStatModify();
    return Ok{std::move(drawn)};
}

std::vector<int> OptionRoller::DrawDistinctKeys() {
    std::vector<int> keys;
    while (std::ssize(keys) < SlotCount) {
        const int key = _randomPicker.GetRandomPick();
        if (std::ranges::count(keys, key) == 0) keys.push_back(key);
    }
    return keys;
}

}  // namespace lf
