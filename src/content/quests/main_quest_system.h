#pragma once

#include <memory>

#include "content/completion/completion_checker.h"
#include "data/tables/database_manager.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/singleton.h"

namespace lf {

// Leads the player along the chain of main quests, one at a time.
class MainQuestSystem : public PersistentSingleton<MainQuestSystem> {
public:
    static constexpr int FirstKey = 1;
    // The NextID of the last quest.
    static constexpr int EndOfChain = -1;

    // Once the chain is complete, the key stays on its last quest.
    static const lf::MainQuestDataTable& MainQuestDataTable() { return Table<lf::MainQuestDataTable>(); }
    const Reactive<int>& CurrentKey() const { return _currentKey; }
    const MainQuestDataField& CurrentMainQuest() const;
    // Null before the load and once the chain is complete. Each quest has its own.
    IReadonlyCompletionChecker* CompletionChecker() const { return _completionChecker.get(); }
    // The last quest has been claimed.
    bool IsAllCleared() const { return !_completionChecker && CurrentMainQuest().NextID == EndOfChain; }
    bool CanNext() const { return _completionChecker && _completionChecker->IsGoal().Value(); }
    // Emitted when a quest has started or the chain has ended; by then the tracker is the new one.
    const Signal<>& OnQuestChanged() const { return _onQuestChanged; }

    void StartAt(int key);
    void Resume();
    // Pays the current quest if its goal is reached, and starts the next.
    bool TryNext();

private:
    void Awake() override;
    // The end of the run: the tracker stops counting.
    void OnDisable() override;

    void Restore();
    void Continue();
    void DropChecker();
    void StoreChecker() const;

    std::shared_ptr<lf::CompletionChecker> _completionChecker;
    Reactive<int> _currentKey{FirstKey};
    bool _wasChainComplete = false;  // as the save had it
    Signal<> _onQuestChanged;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
