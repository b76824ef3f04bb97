/*
 * Spawns a stage wave by wave and keeps the spawn ids of the current wave's living monsters.
 * ResetWave takes the new data and dispatches wave 1; after that the deaths reported by the
 * spawner drive it, as the one that empties the set ends the wave and dispatches the next. After
 * the last wave it only announces the end, and another ResetWave is needed to go on.
 */
#include "battle/stage/wave_system.h"

#include "battle/dungeon/dungeon_system.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/cutscene_events.h"

namespace lf {

void WaveSystem::Awake() { _waveSpawnInspector = Scenes::FindFirst<WaveSpawnInspector>(); }

void WaveSystem::OnEnable() {
    _isDungeon = Object().GetComponent<DungeonSystem>() != nullptr;
    WhileEnabled().Listen<SpawnerSystem::OnMonsterDead>(
        [this](const SpawnerSystem::OnMonsterDead& monster) { CountDeath(monster.ID); });
}

void WaveSystem::ResetWave(WaveData waveData) {
    _currentWaveData = std::move(waveData);
    _waveCounter.Reset();
    // Ids of the waves before must go, or the new wave would wait for their deaths as well.
    _mobIdSet.clear();
    DispatchCurrentWave();
}

void WaveSystem::NextWave() {
    _waveCounter.Increase();
    DispatchCurrentWave();
}

void WaveSystem::DispatchCurrentWave() {
    auto& spawner = SpawnerSystem::Instance();
    const int wave = _waveCounter.Current();
    // Announced before anything spawns, so StageSystem renews its timer before the boss appears.
    TriggerEvent(OnWaveChanged{wave, IsLastWave(wave)});

    if (IsLastWave(wave)) {
        const int boss = spawner.Spawn(GetBossSpawnPoint(wave), _currentWaveData.BossDataKey, true);
        _mobIdSet.insert(boss);
        const auto entrance = _isDungeon ? ECutsceneType::Dungeon : ECutsceneType::EliteMonsterCutScene;
        TriggerEvent(cutscene_events::OnRequestCutsceneStart{entrance, boss});
    }
    // The last wave gets these too: with groups of 5 and 3 it takes nine deaths to end, the boss
    // included, against eight for an earlier wave.
    for (const auto& [mobID, count] : _currentWaveData.MobsPerWave) {
        for (int i = 0; i < count; ++i) _mobIdSet.insert(spawner.Spawn(GetSpawnPoint(wave), mobID, false));
    }
    TriggerEvent(SpawnerSystem::OnAllMonsterSpawned{});
}

void WaveSystem::RequestChangedWave(int number, bool isBoss) const { TriggerEvent(OnWaveChanged{number, isBoss}); }

Vec3 WaveSystem::GetSpawnPoint(int wave) const {
    return VectorUtils::X0Y(SpawnInspector().GetSpawnPoint(SideOf(wave)));
}

Vec3 WaveSystem::GetBossSpawnPoint(int wave) const {
    return VectorUtils::X0Y(SpawnInspector().GetBossSpawnPoint(SideOf(wave)));
}

void WaveSystem::CountDeath(int spawnId) {
    _mobIdSet.erase(spawnId);
    if (!_mobIdSet.empty()) return;

    // Read before NextWave moves the counter on. With a WaveCount of 5, waves 1 to 4 lead to
    // another, and wave 5 reports the boss wave's end.
    const bool isLast = IsLastWave(_waveCounter.Current());
    TriggerEvent(OnWaveEnded{isLast, isLast});
    if (!isLast) NextWave();
}

}  // namespace lf
