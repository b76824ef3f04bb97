#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "data/save/cloneable.h"
#include "data/tables/completable.h"
#include "engine/core/reactive.h"
#include "engine/core/scope.h"
#include "engine/core/signal.h"

namespace lf {

// Whether a goal of this type reads a state of the player (a level, the best stage), which a claim leaves as it is.
// The other types count events, and a claim uses the count up.
bool IsStateCompletion(ECompletionType type);
// Whether it is the state of having cleared a certain stage or dungeon level.
bool IsKeyCompletion(ECompletionType type);

// Tracks the progress toward one goal of a quest, mission, pass step or mail. It neither stores nor grants anything:
// its owner initialises it, lets it observe, claims it and disposes it. A disposed tracker can be used again.
// The save holds its type, value and goal; one that was read back is idle until StartObserve.
class CompletionChecker : public std::enable_shared_from_this<CompletionChecker>, public ICloneable<CompletionChecker> {
public:
    // (reported value, reported goal, whether the goal is reached)
    using ValueChanged = Signal<int, int, bool>;

    // Set by Initialize. A field, because the save knows it by this name.
    ECompletionType Type = ECompletionType::None;

    // The value is where a counting type starts; a state type reads the player's figure instead.
    void Initialize(CompletionGoal goal, int value);
    void Initialize(const ICompletable auto& row, int value) { Initialize(row.Completion(), value); }
    void InitializeValue();

    void StartObserve();
    bool IsObserve() const { return _isObserve; }
    // Stops counting and drops every observer, those of OnDisposed last.
    void Dispose();

    // For display: a stage or dungeon goal reports 0 or 1 of 1. A count may pass its goal.
    int Value() const;
    int Goal() const;
    // Stage and dungeon goals as keys.
    int RealValue() const { return _value; }
    int RealGoal() const { return _goal; }
    void SetValue(int value);
    // The best stage has become `stage`: what a tracker of the first clear of a stage takes on.
    void OnnBestStageUpdated(int stage) { SetValue(stage); }

    const Reactive<bool>& IsGoal() const { return _isGoal; }
    // Every setting of the value, also an equal one. It comes just before IsGoal follows.
    const ValueChanged& OnValueChanged() const { return _onValueChanged; }
    const Signal<>& OnDisposed() const { return _onDisposed; }
    // For the owner: a callback that needs no handle, as it lasts until Dispose.
    void AddOnValueChanged(ValueChanged::Callback callback);

    // Claims the goal `count` times. False, and no change, while it is not reached.
    bool Done(int count = 1);

    // What the save would hold of this tracker: an idle one with the same type, value and goal.
    std::shared_ptr<CompletionChecker> Clone() const override;

    // The key of a level of the dungeon that the type counts.
    static int GetRealDungeonKey(ECompletionType type, int chapter);

private:
    bool IsGoalInternal() const { return _value >= _goal; }
    int StartValue() const;
    void ListenToSource();
    void StartTimer();

    int _value = 0;
    int _goal = 0;
    bool _isObserve = false;
    Reactive<bool> _isGoal;
    ValueChanged _onValueChanged;
    Signal<> _onDisposed;
    Scope _listeners;

    BOOST_DESCRIBE_CLASS(CompletionChecker, (), (Type), (), (_value, _goal))
};

// What screens and other systems get: they may read and watch, but not change.
using IReadonlyCompletionChecker = const CompletionChecker;

}  // namespace lf
