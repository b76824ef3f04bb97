#pragma once

#include "contracts/dungeon_types.h"
#include "contracts/item_counts.h"

namespace lf::dungeon_events {

// Leaves for the dungeon's scene. With IsAutoEnter, each clear leads straight to the next level.
struct OnRequestStartDungeon {
    int DungeonKey = 0;
    bool IsAutoEnter = false;
};

struct OnStartedDungeon {
    int DungeonKey = 0;
};

// Once a run, after its result has been shown.
struct OnEndedDungeon {
    int DungeonKey = 0;
    bool IsSuccess = false;
    EDungeonType DungeonType = EDungeonType::None;
    float RewardMultiplier = 1;
};

// The count may pass the goal.
struct OnDungeonProgress {
    float CurrentCount = 0;
    float MinCount = 0;
};

struct OnDungeonWaveSet {
    int Number = 0;
    bool IsBoss = false;
};

// A sweep has been paid out.
struct OnSweeped {
    int DungeonID = 0;
    ItemCounts Rewards;
};

}  // namespace lf::dungeon_events
