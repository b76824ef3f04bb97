#pragma once

#include <array>
#include <functional>
#include <unordered_set>

#include "battle/dungeon/dungeon_system_controller.h"
#include "battle/spawning/monster_group.h"
#include "contracts/spawner_events.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

struct DungeonDataField;
struct DungeonRewardDataField;

// Who comes to a run, and the count that clears it.
struct DungeonData {
    std::array<MonsterGroup, 2> Monsters;
    int BossMonsterKey = 0;
    int ClearCount = 0;

    // Without the boss.
    int TotalMonsterCount() const;
};

// The three waves of a run that comes in turns: the first kind, the second kind, and the boss.
struct DungeonWaveData {
    MonsterGroup FirstMonster;
    MonsterGroup SeccondMonster;
    int BossMonsterKey = 0;
    int WaveCount = 0;

    // Without the boss.
    int TotalMonsterCount() const { return FirstMonster.Count + SeccondMonster.Count; }
};

// What the runs of all dungeons share: keeping track of the monsters, and the end with its popups. A run is cleared
// when its count has reached the clear count, however it ends. A subclass says who comes when, and what counts.
class DungeonController : public Component, public IDungeonSystemController {
public:
    EDungeonType CurrentDungeonType() const override;
    const WaveSpawnInspector* CurrentWaveSpawnInspector() const override { return nullptr; }
    int CurrentWaveCount() const override { return _currentCount; }
    const DungeonDataField& CurrentDungeon() const;
    const DungeonRewardDataField& CurrentDungeonReward() const;

    void DungeonStart(int dungeonKey) override;
    void DungeonEnd(bool showContinuePopup) override;
    void ForceDungeonEnd(bool cleared) override;

protected:
    using OnMonsterDead = spawner_events::OnMonsterDead;

    // The key is the run's until a run starts.
    explicit DungeonController(const Props& props, int currentDungeonKey = 0)
        : _waitDuration(props.value("waitDuration", 5.0f)), _currentDungeonKey(currentDungeonKey) {}

    int CurrentDungeonKey() const { return _currentDungeonKey; }

    const DungeonData& Data() const { return _currentDungeonData; }
    int AliveCount() const { return static_cast<int>(_mobIdSet.size()); }
    int Spawn(const Vec3& position, int mobID, bool isBoss = false);
    // Both groups, spread over the arena's points.
    void SpawnGroups();
    void RaiseCount() { ++_currentCount; }
    void ReportProgress(int goal) const;
    static Vec3 ArenaBossPoint();
    static Task<> GatherDrops();
    // Raises a notice a moment later, unless the controller has gone by then.
    void Later(float seconds, std::function<void()> notice);

private:
    virtual int ClearCountOf(const DungeonDataField& dungeon) const = 0;
    virtual void Begin() = 0;
    // The monster no longer counts as alive.
    virtual void OnKill(const OnMonsterDead& monster) = 0;
    // What happens between the end of the fight and its popup.
    virtual Task<> WindDown() { co_return; }
    virtual float RewardMultiplier() const { return 1; }

    void OnEnable() override;
    Task<> ShowResult(bool showContinuePopup);
    void Finish(bool cleared, float rewardMultiplier);

    float _waitDuration;
    int _currentDungeonKey;
    DungeonData _currentDungeonData;
    int _currentCount = 0;
    std::unordered_set<int> _mobIdSet;
    bool _hasEnded = false;
};

}  // namespace lf
