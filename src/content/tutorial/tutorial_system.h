#pragma once

#include <functional>
#include <map>
#include <vector>

#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/core/reactive_map.h"
#include "engine/core/task.h"
#include "engine/scene/singleton.h"

namespace lf {

// The tutorials, by the GuideKey of the main quest that starts each.
namespace guides {
inline constexpr int TrainAttack = 1;
inline constexpr int TrainHealth = 2;
inline constexpr int TrainDefense = 3;
inline constexpr int EquipWeapon = 7;
inline constexpr int SummonWeapon = 8;
inline constexpr int SummonArmor = 9;
inline constexpr int EquipArmor = 10;
}  // namespace guides

// Runs the guide of a main quest when that quest comes up, once for each player. A guide is a list of steps that the
// scene's screens register while they initialise. It only points and never blocks, and it ends as soon as its quest
// has been claimed, so a player who goes another way is not left with it.
class TutorialSystem : public Singleton<TutorialSystem> {
public:
    // Its task ends when the player has done the step. It may be dropped before that, and must then take back what it
    // shows.
    using Action = std::function<Task<>()>;

    // In any order; a second action for a step replaces the first, and a step without one is skipped.
    void AddTutorialAction(int guideKey, int step, Action action);
    // Does nothing unless the quest's guide is due and has steps in this scene.
    void StartTutorial(int mainQuestKey);

    static const MainQuestDataTable& MainQuestTable() { return Table<MainQuestDataTable>(); }
    bool IsRunning() const { return _isRunning; }
    // A guide has been started and has not ended: it points now, or is about to once the screen is clear.
    bool IsPending() const { return _pendingRuns > 0; }
    // Every guide has been started.
    bool IsAllCleared() const;

    // Ends when the reward popup next closes.
    static Task<> RewardWaiter();

    // Tells whether a window covers the screen, which the scene's first guide waits out.
    std::function<bool()> IsWindowOpen;

private:
    void OnEnable() override;

    void Restore();
    Task<> Run(int guideKey, int mainQuestKey);
    Task<> RunSteps(std::vector<Action> steps);

    ReactiveMap<int, bool> _tutorialProgressed;
    std::map<int, std::vector<Action>> _tutorialActions;
    bool _isRunning = false;
    int _pendingRuns = 0;
    bool _isFirst = true;
};

}  // namespace lf
