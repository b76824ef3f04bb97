#pragma once

#include "contracts/stage_types.h"
#include "data/tables/completable.h"
#include "foundation/lth_entry.h"

namespace lf {

// The title of a goal. Its text takes the chapter and the stage of a stage goal, and the value of any other.
inline LthEntry GoalTitle(int textKey, CompletionGoal goal) {
    if (goal.Type != ECompletionType::StageClearWithFirst) return LthEntry::New(textKey, goal.Value);
    return LthEntry::New(textKey, ChapterOf(goal.Value), StageNoOf(goal.Value));
}

}  // namespace lf
