#pragma once

#include <optional>

#include "contracts/completion_types.h"

namespace lf {

// The row of the content-lock table that guards the place where a kind of goal is worked on.
constexpr std::optional<int> ContentLockOf(ECompletionType type) {
    switch (type) {
        case ECompletionType::DungeonClearAtTreasure:
            return 13;
        case ECompletionType::DungeonClearAtEnchant:
            return 14;
        case ECompletionType::DungeonClearAtMagic:
            return 20;
        case ECompletionType::DungeonClearAtHoly:
            return 21;
        case ECompletionType::DungeonClearAtPet:
            return 15;
        case ECompletionType::SummonWeapon:
        case ECompletionType::SummonArmor:
            return 1;
        case ECompletionType::SummonAccessory:
            return 10;
        case ECompletionType::CombineAccessory:
            return 9;
        default:
            return std::nullopt;
    }
}

}  // namespace lf
