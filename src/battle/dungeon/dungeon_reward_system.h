#pragma once

#include <map>
#include <optional>
#include <set>

#include "contracts/dungeon_events.h"
#include "engine/core/reactive.h"
#include "engine/scene/singleton.h"

namespace lf {

// Stands between the dungeon runs and the rest of the game: changes to a dungeon's scene and back, pays and records
// clears, and sweeps cleared levels for tickets.
class DungeonRewardSystem : public Singleton<DungeonRewardSystem> {
public:
    using OnSweeped = dungeon_events::OnSweeped;

    static constexpr int NoDungeon = -1;

    // These outlast the scene. The key of the last run that was asked for, or NoDungeon.
    static int StartDungeonID();
    static bool IsAutoEnter();
    static void SetAutoEnter(bool isAutoEnter);
    // Of the last run that failed; a clear leaves it as it is.
    static std::optional<EDungeonType> FailedDungeonType();

    bool IsClearedDungeon(int dungeonKey) const { return _clearedDungeonKeys.contains(dungeonKey); }
    void RemoveAllClearedDungeonKey();

    // Spends `count` tickets for as many sweep rewards. Too few tickets get a notice; a count below 1 does nothing.
    void Sweep(int dungeonID, int count);
    // The tickets ever spent on each kind.
    const std::map<EDungeonType, Reactive<int>>& UsedSweepCounts() const { return _usedSweepCounts; }

private:
    void OnEnable() override;
    void BindSave();
    void Enter(const dungeon_events::OnRequestStartDungeon& request);
    void Settle(const dungeon_events::OnEndedDungeon& result);
    void RecordClear(const dungeon_events::OnEndedDungeon& result);
    void MoveOn(const dungeon_events::OnEndedDungeon& result) const;

    std::set<int> _clearedDungeonKeys;
    std::map<EDungeonType, Reactive<int>> _usedSweepCounts;
    bool _isEntering = false;
};

}  // namespace lf
