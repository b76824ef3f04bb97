#pragma once

#include <memory>
#include <vector>

#include "content/completion/completion_checker.h"
#include "engine/core/reactive_map.h"
#include "engine/scene/singleton.h"

namespace lf {

// The base of the systems that keep one tracker for each row of a table: missions, guide quests, passes, milestones.
// What a claim grants, how the map is stored and when the trackers start to observe is up to each of them.
// A key without any entry throws std::out_of_range.
template <class T>
class BaseCompletableSystem : public PersistentSingleton<T> {
public:
    // Null for a row that has been claimed. A claim or a refresh may destroy the tracker, so do not keep the pointer.
    virtual IReadonlyCompletionChecker* GetChecker(int key) const { return CompletionCheckers.At(key).get(); }

    // The row is unclaimed and its goal is reached.
    bool CanReceive(int key) const {
        IReadonlyCompletionChecker* checker = GetChecker(key);
        return checker && checker->IsGoal().Value();
    }
    // Claims the row and grants its reward.
    virtual bool TryClearMission(int key) = 0;

protected:
    // Makes a tracker that does not observe yet, in place of the key's entry.
    CompletionChecker& CreateChecker(int key, const ICompletable auto& row) {
        const auto checker = std::make_shared<CompletionChecker>();
        checker->Initialize(row, 0);
        if (CompletionCheckers.Contains(key)) KeepUntilDisposed(CompletionCheckers.At(key));
        CompletionCheckers.Set(key, checker);
        OnCheckerCreated(*checker, key);
        return *checker;
    }

    // After the map has been loaded: takes on the row's stored tracker, or makes one for a row that the save lacks.
    void RestoreChecker(int key, const ICompletable auto& row) {
        if (!CompletionCheckers.Contains(key)) {
            CreateChecker(key, row);
        } else if (const auto& checker = CompletionCheckers.At(key)) {
            OnCheckerCreated(*checker, key);
        }
    }

    // Lets an unclaimed row's tracker observe, with the table's goal and the value that it holds.
    void StartChecker(int key, const ICompletable auto& row) {
        const auto checker = CompletionCheckers.At(key);
        if (!checker) return;
        checker->Initialize(row, checker->RealValue());
        checker->StartObserve();
    }

    bool TryDone(int key, int times = 1) {
        const auto checker = CompletionCheckers.At(key);
        return checker && checker->Done(times);
    }

    // Disposes the key's tracker and leaves the empty entry that marks a claimed row.
    void MarkClaimed(int key) {
        if (const auto checker = CompletionCheckers.At(key)) checker->Dispose();
        CompletionCheckers.Set(key, nullptr);
    }

    // Called by CreateChecker; call it also for the trackers that come from the save.
    virtual void OnCheckerCreated(CompletionChecker& checker, int key) = 0;

    ReactiveMap<int, std::shared_ptr<CompletionChecker>> CompletionCheckers;

private:
    // A replaced tracker goes on observing until its owner disposes it.
    void KeepUntilDisposed(std::shared_ptr<CompletionChecker> replaced) {
        std::erase_if(_replacedCheckers, [](const auto& checker) { return !checker->IsObserve(); });
        if (replaced && replaced->IsObserve()) _replacedCheckers.push_back(std::move(replaced));
    }

    std::vector<std::shared_ptr<CompletionChecker>> _replacedCheckers;
};

}  // namespace lf
