/*
 * Carries one attempt from the loaded save to its end. BeginRun takes the level from
 * DungeonRewardSystem, and Run loads the monsters, waits for the scene to be ready, and starts the
 * controller and the clock. The time limit, the hero's death and the calls from outside all pass
 * through TakeStop, which lets a single one reach the controller. Before the start, Run reports
 * the failure itself; after it, the controller does.
 */
#include "battle/dungeon/dungeon_system.h"

#include "battle/dungeon/dungeon_reward_system.h"
#include "battle/dungeon/dungeon_system_controller.h"
#include "battle/spawning/spawner_system.h"
#include "contracts/game_events.h"
#include "contracts/presenter_events.h"
#include "contracts/save_events.h"
#include "contracts/scene_names.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "growth/stats/stat_system.h"

namespace lf {

void DungeonSystem::OnEnable() {
    _firstLoad = EventBus::Listen<save_events::OnLoadCompleted>([this] {
        // Dropped at the first load, so that a later one in the same scene does not begin a second
        // run.
        _firstLoad = {};
        BeginRun();
    });
    WhileEnabled().Listen<presenter_events::OnAfterPresenterInitialized>([this] { _areScreensBound = true; });
    WhileEnabled().Listen<game_events::OnCharacterDeath>([this] { Stop(); });
}

const DungeonDataField& DungeonSystem::CurrentDungeon() const { return Row<DungeonDataTable>(_currentId); }

IDungeonSystemController& DungeonSystem::DungeonSystemController() const {
    const SceneObject* object = Scenes::FindWithTag(IDungeonSystemController::Tag);
    if (!object) throw std::logic_error("The scene " + Scenes::ActiveName() + " has no dungeon controller");
    return object->RequireComponent<IDungeonSystemController>();
}

void DungeonSystem::BeginRun() {
    // A death can arrive twice, as empty HP here and as OnCharacterDeath. TakeStop makes the
    // second harmless.
    Life().Observe(StatSystem::Instance().HP(), [this](const BigWrapper& hp) {
        if (hp <= 0) Stop();
    });
    StartAt(DungeonRewardSystem::StartDungeonID());
}

void DungeonSystem::StartAt(int key) {
    _currentId = Row<DungeonDataTable>(key).Key;
    _run = Run().Logged();
}

Task<> DungeonSystem::LoadMonsterResources() {
    const DungeonDataField& dungeon = CurrentDungeon();
    return SpawnerSystem::Instance().LoadMonsters({dungeon.MobID01, dungeon.MobID02, dungeon.BossMobID});
}

void DungeonSystem::ResetWave() { DungeonSystemController().DungeonStart(_currentId); }

Task<> DungeonSystem::Run() {
    co_await LoadMonsterResources();
    co_await WaitUntil([this] { return _areScreensBound && !Scenes::IsLoaded(scene_names::Loading); });

    const DungeonDataField& dungeon = CurrentDungeon();
    // A stop during the loading or the wait never reached the controller. Without this event
    // nobody would report the end, and DungeonRewardSystem would not leave the scene.
    if (_wasStop) {
        TriggerEvent(OnEndedDungeon{.DungeonKey = dungeon.Key, .IsSuccess = false, .DungeonType = dungeon.Type});
        co_return;
    }

    // Set before the controller starts, so that a stop raised during DungeonStart is passed on to
    // it.
    _hasBegun = true;
    ResetWave();
    _timer.SetDuration(static_cast<float>(dungeon.ClearTime));
    _timer.Start();
    TriggerEvent(OnStartedDungeon{dungeon.Key});

    co_await Delay(dungeon.ClearTime);
    // Does nothing if the run has ended before its time was up.
    Stop();
}

// Whether the controller has a run to end. One that has not begun is failed by Run, in place of its start.
bool DungeonSystem::TakeStop() {
    _timer.Stop();
    // The exchange has to stand first: it records the stop even when the run has not begun, and
    // Run looks for that mark. With the operands swapped, an early stop would be lost.
    return !std::exchange(_wasStop, true) && _hasBegun;
}

void DungeonSystem::Stop() {
    if (TakeStop()) DungeonSystemController().DungeonEnd(true);
}

void DungeonSystem::StopWithOutContinuePopup() {
    if (TakeStop()) DungeonSystemController().DungeonEnd(false);
}

void DungeonSystem::ForceStop() {
    // This false means "not cleared", unlike the one above, which is about the popup.
    if (TakeStop()) DungeonSystemController().ForceDungeonEnd(false);
}

}  // namespace lf
