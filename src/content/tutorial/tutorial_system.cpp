/*
 * Starts a guide when its main quest becomes the current one and plays its steps in order.
 * StartTutorial decides whether the guide is due and marks it as started; Run then waits for its
 * turn and races the steps against the player claiming the quest some other way. _pendingRuns
 * counts a run from its start to its end, while _isRunning covers only the time in which its steps
 * play.
 */
#include "content/tutorial/tutorial_system.h"

#include <algorithm>

#include "content/quests/main_quest_system.h"
#include "contracts/presenter_events.h"
#include "contracts/reward_events.h"
#include "contracts/save_events.h"
#include "contracts/save_keys.h"
#include "data/save/save_utils.h"
#include "data/tables/database_manager.h"
#include "engine/core/waits.h"
#include "online/client_manager.h"
#include "online/reporting/analytics_events.h"

namespace lf {
namespace {

// (guide, step): these end by waiting for the quest's reward to be dismissed.
constexpr std::pair<int, int> RewardSteps[] = {{guides::TrainAttack, 3},
                                               {guides::TrainHealth, 3},
                                               {guides::TrainDefense, 3},
                                               {guides::EquipWeapon, 4},
                                               {guides::EquipArmor, 4}};

}  // namespace

void TutorialSystem::AddTutorialAction(int guideKey, int step, Action action) {
    std::vector<Action>& steps = _tutorialActions[guideKey];
    // Registering step 3 first makes a list of 4 whose slots 0 to 2 stay empty until filled;
    // RunSteps passes over empty ones.
    if (std::ssize(steps) <= step) steps.resize(step + 1);
    steps[step] = std::move(action);
}

void TutorialSystem::StartTutorial(int mainQuestKey) {
    const int guideKey = Row<MainQuestDataTable>(mainQuestKey).GuideKey;
    const bool* wasStarted = _tutorialProgressed.Find(guideKey);
    if (!wasStarted || *wasStarted || !_tutorialActions.contains(guideKey)) return;

    // Marked at the start, so a guide that gets overtaken does not come back. A guide without
    // steps in this scene has already been turned away above and stays due.
    _tutorialProgressed.Set(guideKey, true);
    ++_pendingRuns;
    Life().Run(Run(guideKey, mainQuestKey));
}

bool TutorialSystem::IsAllCleared() const {
    return std::all_of(_tutorialProgressed.begin(), _tutorialProgressed.end(),
                       [](const auto& entry) { return entry.second; });
}

Task<> TutorialSystem::RewardWaiter() { return TaskUtils::WaitForEvent<reward_events::OnClosed>(); }

void TutorialSystem::OnEnable() {
    WhileEnabled().Listen<save_events::OnLoaded>([this] { Restore(); });
    WhileEnabled().Listen<save_events::OnLoadCompleted>([this] {
        for (const auto& [guideKey, step] : RewardSteps) AddTutorialAction(guideKey, step, RewardWaiter);
    });
    WhileEnabled().Listen<presenter_events::OnAfterPresenterInitialized>(
        [this] { Life().Observe(MainQuestSystem::Instance().CurrentKey(), [this](int key) { StartTutorial(key); }); });
}

void TutorialSystem::Restore() {
    Life().Add(SaveUtils::OverwriteAndObserve(_tutorialProgressed, save_keys::TutorialProgressed));

    const auto& guideKeys = MainQuestTable().GuideKeys;
    // Collected first and removed afterwards, since removing entries inside the loop would disturb
    // the iteration.
    std::vector<int> retired;
    for (const auto& [guideKey, wasStarted] : _tutorialProgressed) {
        if (!guideKeys.contains(guideKey)) retired.push_back(guideKey);
    }
    for (int guideKey : retired) _tutorialProgressed.Remove(guideKey);
    for (const auto& [guideKey, questKey] : guideKeys) {
        // StartTutorial ignores a guide without an entry, so one that is new to the table must be
        // entered as not started.
        if (!_tutorialProgressed.Contains(guideKey)) _tutorialProgressed.Set(guideKey, false);
    }
}

Task<> TutorialSystem::Run(int guideKey, int mainQuestKey) {
    const auto isScreenClear = [this] { return !IsWindowOpen || !IsWindowOpen(); };
    // A claimed quest shows as a changed key, except the last one, whose key stays and which only
    // IsAllCleared reveals. An open window holds the verdict back until it has closed.
    const auto isOvertaken = [mainQuestKey, isScreenClear] {
        const MainQuestSystem& quests = MainQuestSystem::Instance();
        return (quests.CurrentKey().Value() != mainQuestKey || quests.IsAllCleared()) && isScreenClear();
    };

    // The scene's first wait comes before the wait for the running guide, not after it: the other way round, two guides
    // that fall due during that first wait would both find none running, wait it out together and then point at once.
    if (_isFirst) {
        co_await NextFrame();
        co_await WaitUntil(isScreenClear);
        _isFirst = false;
    }
    co_await WaitUntil([this] { return !_isRunning; });

    _isRunning = true;
    // Gives the index of the task that ended first: 0 for the steps, 1 for being overtaken.
    const int ended = co_await WhenAny(Tasks(RunSteps(_tutorialActions.at(guideKey)), WaitUntil(isOvertaken)));
    _isRunning = false;
    --_pendingRuns;
    if (ended != 0) co_return;  // The player went another way, so the guide was not completed.

    ClientManager::Instance().AttributionService().SendTutorialCompletionEvent(mainQuestKey);
    ClientManager::Instance().UgsService().SendEvent(EventTutorialCompleted(mainQuestKey));
}

// Takes the list by value, so steps registered while this is suspended cannot resize the vector
// under the loop.
Task<> TutorialSystem::RunSteps(std::vector<Action> steps) {
    for (const Action& step : steps) {
        if (step) co_await step();
    }
}

}  // namespace lf
