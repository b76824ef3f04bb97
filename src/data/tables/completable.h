#pragma once

#include <concepts>

#include "contracts/completion_types.h"

namespace lf {

// What a quest, mission, pass step or mail asks of the player.
struct CompletionGoal {
    ECompletionType Type = ECompletionType::None;
    int Value = 0;

    bool operator==(const CompletionGoal&) const = default;
};

// A row that carries a goal.
template <class Record>
concept ICompletable = requires(const Record& row) {
    { row.Completion() } -> std::same_as<CompletionGoal>;
};

}  // namespace lf
