#pragma once

#include "contracts/dungeon_events.h"
#include "engine/scene/singleton.h"
#include "foundation/cooldown_timer.h"

namespace lf {

class IDungeonSystemController;
struct DungeonDataField;

// Runs the one attempt of a dungeon scene: loads its monsters, hands it to the scene's controller, and ends it on the
// time limit, the hero's death or the exit button. It exists only in the dungeon scenes.
class DungeonSystem : public Singleton<DungeonSystem> {
public:
    using OnRequestStartDungeon = dungeon_events::OnRequestStartDungeon;
    using OnStartedDungeon = dungeon_events::OnStartedDungeon;
    using OnEndedDungeon = dungeon_events::OnEndedDungeon;
    using OnDungeonProgress = dungeon_events::OnDungeonProgress;
    using OnDungeonWaveSet = dungeon_events::OnDungeonWaveSet;

    const DungeonDataField& CurrentDungeon() const;
    const CooldownTimer& Timer() const { return _timer; }
    IDungeonSystemController& DungeonSystemController() const;

    // The run begins once the screens are bound, so that they hear its first events, and the loading screen has gone,
    // so that none of its time is lost behind it.
    void StartAt(int key);
    void ResetWave();
    Task<> LoadMonsterResources();

    // Only the first stop of a run counts. The controller decides whether it was cleared, except after ForceStop.
    void Stop();
    // Ends the run like Stop, but a failed run goes without the defeat popup.
    void StopWithOutContinuePopup();
    void ForceStop();

private:
    void OnEnable() override;
    void BeginRun();
    Task<> Run();
    bool TakeStop();

    int _currentId = 100001;
    CooldownTimer _timer;
    bool _areScreensBound = false;
    bool _hasBegun = false;
    bool _wasStop = false;
    Subscription _firstLoad;
    Task<> _run;
};

}  // namespace lf
