/*
 * Maps dungeon-clear goals to dungeon types with an explicit switch. The two enums order the
 * dungeons differently, so no fixed offset would do: Treasure is 4 as a goal and 2 as a dungeon,
 * Enchant 5 and 1.
 */
#include "contracts/completion_types.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace lf {

EDungeonType ToDungeonType(ECompletionType type) {
    switch (type) {
        case ECompletionType::DungeonClearAtTreasure:
            return EDungeonType::Treasure;
        case ECompletionType::DungeonClearAtEnchant:
            return EDungeonType::Enchant;
        case ECompletionType::DungeonClearAtMagic:
            return EDungeonType::Magic;
        case ECompletionType::DungeonClearAtHoly:
            return EDungeonType::Holy;
        case ECompletionType::DungeonClearAtPet:
            return EDungeonType::Pet;
        // A dungeon goal added to the enum without a case here also ends up throwing.
        default:
            throw std::out_of_range(fmt::format("Completion type {} counts no dungeon", std::to_underlying(type)));
    }
}

}  // namespace lf
