/*
 * Gives each kind of dungeon its own waves, its own meaning of the count and its own end, on top
 * of the shared run controller. Begin places the first monsters, and OnKill decides whether to
 * count, to send more or to ask DungeonSystem to stop. Gold refills the arena and never asks for a
 * stop itself, while Enchant and Holy spawn everybody at once and stop when nobody is left. In
 * those three the count is kills; in Magic it is beaten waves, and in Advancement it rises once
 * the boss is dead.
 */
#include "battle/dungeon/dungeon_controllers.h"

#include "battle/dungeon/dungeon_drop.h"
#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/dungeon/dungeon_system.h"
#include "battle/spawning/spawner_system.h"
#include "battle/spawning/wave_spawn_inspector.h"
#include "contracts/cutscene_events.h"
#include "data/tables/dungeon_tables.h"

namespace lf {

using cutscene_events::OnRequestCutsceneStart;
using dungeon_events::OnDungeonWaveSet;
using spawner_events::OnAllMonsterSpawned;

namespace {

// The delay of the notices that the screens are given again just after a wave is set.
constexpr float ShortNotice = 0.01f;

}  // namespace

DungeonSystemController_Gold::DungeonSystemController_Gold(const Props& props)
    : DungeonController(props), _minMonsterCount(props.value("minMonsterCount", 5)) {}

int DungeonSystemController_Gold::ClearCountOf(const DungeonDataField& dungeon) const { return dungeon.ClearCount; }

void DungeonSystemController_Gold::Begin() {
    ReportProgress(Data().ClearCount);
    DispatchWave();
}

// Each dispatch spawns both groups in full, on top of whoever is still alive.
void DungeonSystemController_Gold::DispatchWave() {
    SpawnGroups();
    TriggerEvent(OnAllMonsterSpawned{});
}

void DungeonSystemController_Gold::OnKill(const OnMonsterDead& monster) {
    DungeonDrop::DropFromPoolOf(Object(), monster.MonsterPosition);
    RaiseCount();
    ReportProgress(Data().ClearCount);
    // With the default of 5 and waves of 20, the kill that leaves 5 alive brings the next 20, so
    // 25 stand in the arena.
    if (AliveCount() <= _minMonsterCount) DispatchWave();
}

Task<> DungeonSystemController_Gold::WindDown() {
    // Runs at the call itself, before the returned task starts the gathering of the drops.
    SpawnerSystem::Instance().DisposeAll();
    return GatherDrops();
}

float DungeonSystemController_Gold::RewardMultiplier() const {
    // The base asks for this only when the run is cleared, so it is at least 1: 150 kills with a
    // clear count of 100 give 1.5. The casts keep the fraction.
    return static_cast<float>(CurrentWaveCount()) / static_cast<float>(Data().ClearCount);
}

int DungeonSystemController_Enchant::ClearCountOf(const DungeonDataField& dungeon) const {
    // Every spawned monster is needed: groups of 10 and 5 clear at 15 kills.
    return dungeon.MobCount01 + dungeon.MobCount02;
}

void DungeonSystemController_Enchant::Begin() {
    ReportProgress(Data().ClearCount);
    SpawnGroups();
    TriggerEvent(OnAllMonsterSpawned{});
}

void DungeonSystemController_Enchant::OnKill(const OnMonsterDead& monster) {
    DungeonDrop::DropFromPoolOf(Object(), monster.MonsterPosition);
    RaiseCount();
    ReportProgress(Data().ClearCount);
    if (AliveCount() == 0) DungeonSystem::Instance().Stop();
}

// In these rows the column holds the number of monsters, the boss included.
int DungeonSystemController_Holy::ClearCountOf(const DungeonDataField& dungeon) const { return dungeon.WaveCount; }

void DungeonSystemController_Holy::Begin() {
    TriggerEvent(OnDungeonWaveSet{CurrentWaveCount(), false});
    SpawnGroups();
    // The boss comes along with the groups and is tracked like them, so the order of the kills
    // does not matter.
    Spawn(ArenaBossPoint(), Data().BossMonsterKey, true);
    TriggerEvent(OnAllMonsterSpawned{});
    ReportProgress(Data().TotalMonsterCount());
}

void DungeonSystemController_Holy::OnKill(const OnMonsterDead&) {
    RaiseCount();
    ReportProgress(Data().TotalMonsterCount());
    // Boss and groups share one set of ids, so this waits for all of them.
    if (AliveCount() == 0) DungeonSystem::Instance().Stop();
}

const WaveSpawnInspector* DungeonSystemController_Magic::CurrentWaveSpawnInspector() const {
    // Searched for at each call. DispatchWave dereferences the result, so this dungeon's scene
    // must hold a WaveSpawnInspector.
    return Scenes::FindFirst<WaveSpawnInspector>();
}

void DungeonSystemController_Magic::Begin() {
    // This is the subclass's own field; Data() still returns the base's data, from which it is
    // filled.
    _currentDungeonData = {
        .FirstMonster = Data().Monsters[0],
        .SeccondMonster = Data().Monsters[1],
        .BossMonsterKey = Data().BossMonsterKey,
        .WaveCount = WaveCount,
    };
    DispatchWave();
    Later(ShortNotice, [this] { ReportProgress(WaveCount); });
}

void DungeonSystemController_Magic::DispatchWave() {
    const WaveSpawnInspector& points = *CurrentWaveSpawnInspector();
    const DungeonWaveData& waves = _currentDungeonData;
    const auto spawnWave = [&](const MonsterGroup& group, ESpawnPointType side) {
        for (int i = 0; i < group.Count; ++i) Spawn(VectorUtils::X0Y(points.GetSpawnPoint(side)), group.MobID);
        TriggerEvent(OnAllMonsterSpawned{});
    };
    // The count of beaten waves picks the next one: 0 sends the first group to the front, 1 the
    // second group to the back, and 2 the boss.
    switch (CurrentWaveCount()) {
        case 0:
            spawnWave(waves.FirstMonster, ESpawnPointType::Front);
            break;
        case 1:
            spawnWave(waves.SeccondMonster, ESpawnPointType::Back);
            break;
        case 2: {
            const Vec3 spot = VectorUtils::X0Y(points.GetBossSpawnPoint(ESpawnPointType::Front));
            // Spawn runs while the event is being built, so the boss exists before the request
            // goes out. CutsceneSystem ignores a request whose MobId it cannot find among the
            // monsters.
            TriggerEvent(OnRequestCutsceneStart{ECutsceneType::Dungeon, Spawn(spot, waves.BossMonsterKey, true)});
            break;
        }
        default:
            return DungeonSystem::Instance().Stop();
    }
    ReportProgress(waves.WaveCount);
}

void DungeonSystemController_Magic::OnKill(const OnMonsterDead&) {
    ReportProgress(WaveCount);
    // A kill within a wave changes nothing but the report; only the last one moves the count on.
    if (AliveCount() > 0) return;
    RaiseCount();
    // The last kill of the first wave takes the count from 0 to 1, and DispatchWave then sends the
    // second group.
    if (CurrentWaveCount() < WaveCount) return DispatchWave();
    ReportProgress(WaveCount);
    DungeonSystem::Instance().Stop();
}

void DungeonSystemController_Advancement::StartDungeon() const {
    // An id above 0 in DungeonRewardSystem means no request is made from here.
    if (DungeonRewardSystem::StartDungeonID() > 0) return;
    TriggerEvent(dungeon_events::OnRequestStartDungeon{CurrentDungeonKey(), false});
}

void DungeonSystemController_Advancement::Begin() {
    TriggerEvent(OnDungeonWaveSet{CurrentWaveCount(), false});
    // As in the Magic boss wave, the boss must be spawned before the cutscene request that carries
    // its id.
    TriggerEvent(OnRequestCutsceneStart{ECutsceneType::Dungeon, Spawn(ArenaBossPoint(), Data().BossMonsterKey, true)});
    TriggerEvent(OnAllMonsterSpawned{});
    // The count is read when the notice fires, not when it is scheduled.
    Later(ShortNotice, [this] { TriggerEvent(OnDungeonWaveSet{CurrentWaveCount(), false}); });
}

void DungeonSystemController_Advancement::OnKill(const OnMonsterDead&) {
    if (AliveCount() > 0) return;
    // Raised before Stop, because the end of a run compares the count with the clear count.
    RaiseCount();
    DungeonSystem::Instance().Stop();
}

}  // namespace lf
