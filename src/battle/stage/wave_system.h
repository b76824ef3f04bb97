#pragma once

#include <unordered_set>
#include <vector>

#include "battle/spawning/monster_group.h"
#include "battle/spawning/wave_spawn_inspector.h"
#include "contracts/wave_events.h"
#include "engine/scene/singleton.h"
#include "foundation/counter.h"

namespace lf {

// Plays a stage as a run of waves, each spawned when the one before it is dead, on the two sides of the field in turn.
// The last wave brings the boss.
class WaveSystem : public Singleton<WaveSystem> {
public:
    using OnWaveChanged = wave_events::OnWaveChanged;
    using OnWaveEnded = wave_events::OnWaveEnded;

    struct WaveData {
        std::vector<MonsterGroup> MobsPerWave;
        int BossDataKey = 0;
        int WaveCount = 0;

        bool HasBoss() const { return BossDataKey != 0; }
    };

    const WaveSpawnInspector& SpawnInspector() const { return *_waveSpawnInspector; }
    const IReadOnlyCounterFromOne<int>& WaveCounter() const { return _waveCounter; }
    bool IsLastWave(int wave) const { return wave == _currentWaveData.WaveCount; }

    // Dispatches wave 1 at once.
    void ResetWave(WaveData waveData);
    void NextWave();
    void DispatchCurrentWave();
    // Only announces a wave; the waves stay as they are.
    void RequestChangedWave(int number, bool isBoss) const;

    static ESpawnPointType SideOf(int wave) { return wave % 2 == 1 ? ESpawnPointType::Front : ESpawnPointType::Back; }
    Vec3 GetSpawnPoint(int wave) const;
    Vec3 GetBossSpawnPoint(int wave) const;

private:
    void Awake() override;
    void OnEnable() override;
    void CountDeath(int spawnId);

    Ref<WaveSpawnInspector> _waveSpawnInspector;
    Counter32FromOne _waveCounter;
    WaveData _currentWaveData;
    std::unordered_set<int> _mobIdSet;
    bool _isDungeon = false;
};

}  // namespace lf
