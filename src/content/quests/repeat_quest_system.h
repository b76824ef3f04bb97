#pragma once

#include "content/completion/completion_checker.h"
#include "data/tables/quest_tables.h"
#include "engine/scene/singleton.h"
#include "foundation/option.h"

namespace lf {

// Offers one quest after another without end, going round the rows whose level band holds the hero's level. A running
// quest stays even when the hero outgrows it. While no row fits, the tracker is idle.
class RepeatQuestSystem : public PersistentSingleton<RepeatQuestSystem> {
public:
    static constexpr int FirstKey = 1;

    const Reactive<int>& CurrentKey() const { return _currentKey; }
    int CurrentQuestKey() const { return _currentKey.Value(); }
    const RepeatQuestField& CurrentQuest() const;
    // The same tracker serves every quest, and drops its observers between them.
    IReadonlyCompletionChecker& CompletionChecker() const { return _completionChecker; }
    // Emitted after every start of a quest.
    const Signal<>& OnQuestChanged() const { return _onQuestChanged; }

    static bool CanProgress(int key);
    static IOption<int> FindProgressableQuest();

    bool CanNext() const { return _completionChecker.IsObserve() && _completionChecker.IsGoal().Value(); }
    // Pays the current quest if its goal is reached, and starts the next that fits.
    bool TryNext();

private:
    void Awake() override;

    void Restore();
    void Continue();
    void StartWhenIdle();
    void StartQuest(int key);
    IOption<int> FindNext() const;

    Reactive<int> _currentKey{FirstKey};
    Reactive<int> _currentProgress;
    lf::CompletionChecker _completionChecker;
    Signal<> _onQuestChanged;
    Subscription _onLoaded;
    Subscription _onLoadCompleted;
};

}  // namespace lf
