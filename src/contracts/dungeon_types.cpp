/*
 * Computes a dungeon's ticket key as an offset from the Enchant ticket.
 */
#include "contracts/dungeon_types.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "contracts/item_keys.h"

namespace lf {

int GetSweepItemKey(EDungeonType type) {
    if (type < EDungeonType::Enchant || type > EDungeonType::Pet) {
        throw std::out_of_range(fmt::format("Dungeon type {} has no ticket", std::to_underlying(type)));
    }
    // This relies on ticket keys and enum values running in step: Magic gives 100200 + 4 - 1 =
    // 100203.
    return item_keys::EnchantDungeonTicket + std::to_underlying(type) - std::to_underlying(EDungeonType::Enchant);
}

}  // namespace lf
