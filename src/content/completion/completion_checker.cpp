/*
 * Keeps a value and a goal, and reports when the one reaches the other. Initialize sets both,
 * StartObserve reads the start value again and hooks the source of progress, Done claims, and
 * Dispose unhooks. The stage and dungeon types store keys but report 0 or 1.
 */
#include "content/completion/completion_checker.h"

#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"

namespace lf {
namespace {

using enum ECompletionType;

// Relies on the dungeon types standing side by side in ECompletionType, with no other type between
// them.
bool IsDungeonGoal(ECompletionType type) { return type >= DungeonClearAtTreasure && type <= DungeonClearAtPet; }

}  // namespace

bool IsKeyCompletion(ECompletionType type) { return type == StageClearWithFirst || IsDungeonGoal(type); }

bool IsStateCompletion(ECompletionType type) {
    return IsKeyCompletion(type) || type == GrowAttack || type == GrowDefense || type == GrowHp ||
           type == ContinueDays || type == Days || type == GrowLevel;
}

void CompletionChecker::Initialize(CompletionGoal goal, int value) {
    Type = goal.Type;
    _goal = IsDungeonGoal(Type) ? GetRealDungeonKey(Type, goal.Value) : goal.Value;
    _value = value;
    // Comes last, because StartValue reads Type, _goal and _value.
    InitializeValue();
}

void CompletionChecker::InitializeValue() { SetValue(StartValue()); }

void CompletionChecker::StartObserve() {
    InitializeValue();
    if (_isObserve) return;
    _isObserve = true;
    ListenToSource();
}

void CompletionChecker::Dispose() {
    const auto keptAlive = weak_from_this().lock();
    const bool wasObserving = std::exchange(_isObserve, false);
    _listeners.Clear();
    _onValueChanged.RemoveAll();
    _isGoal = Reactive<bool>(_isGoal.Value());
    if (wasObserving) _onDisposed.Emit();
    _onDisposed.RemoveAll();
}

int CompletionChecker::Value() const { return IsKeyCompletion(Type) ? IsGoalInternal() : _value; }

int CompletionChecker::Goal() const { return IsKeyCompletion(Type) ? 1 : _goal; }

void CompletionChecker::SetValue(int value) {
    const auto keptAlive = weak_from_this().lock();  // an observer may make the owner drop this tracker
    _value = value;
    _onValueChanged.Emit(Value(), Goal(), IsGoalInternal());
    // Asked anew, since an observer of the emit above may have claimed and so changed the value.
    _isGoal.Set(IsGoalInternal());
}

void CompletionChecker::AddOnValueChanged(ValueChanged::Callback callback) {
    _listeners.Add(_onValueChanged.Subscribe(std::move(callback)));
}

bool CompletionChecker::Done(int count) {
    if (!IsGoalInternal()) return false;
    // With a goal of 3, a value of 7 claimed twice leaves 1 toward the next. A state type keeps
    // its value and so stays reached.
    if (!IsStateCompletion(Type)) SetValue(_value - count * _goal);
    return true;
}

std::shared_ptr<CompletionChecker> CompletionChecker::Clone() const {
    auto clone = std::make_shared<CompletionChecker>();
    clone->Type = Type;
    clone->_value = _value;
    clone->_goal = _goal;
    return clone;
}

int CompletionChecker::GetRealDungeonKey(ECompletionType type, int chapter) {
    // Takes the levels of a type to have consecutive keys: with a first key of 201, chapter 3
    // gives 201 + 3 - 1 = 203.
    return Table<DungeonDataTable>().KeysOfDungeonType.at(ToDungeonType(type)).front() + chapter - 1;
}

}  // namespace lf
