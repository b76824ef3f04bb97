#pragma once

#include <boost/describe/enum.hpp>

namespace lf {

// Treasure is the gold dungeon and Upgrade the advancement boss. Honor and Wing have no scene and are never run.
enum class EDungeonType {
    None = 0,
    Enchant = 1,
    Treasure = 2,
    Honor = 3,
    Magic = 4,
    Holy = 5,
    Wing = 6,
    Pet = 7,
    Upgrade = 100,
};
BOOST_DESCRIBE_ENUM(EDungeonType, None, Enchant, Treasure, Honor, Magic, Holy, Wing, Pet, Upgrade)

// The boss that awards the advancement step k is the dungeon with this key + k.
inline constexpr int AdvancementDungeonKeyBase = 10'000'000;

// The item key of the ticket that enters or sweeps the dungeon. Throws std::out_of_range for None and Upgrade.
int GetSweepItemKey(EDungeonType type);

}  // namespace lf
