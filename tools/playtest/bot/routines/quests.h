#pragma once

#include "contracts/completion_types.h"

namespace lf::playtest {

// Whether the main quest waits for this kind of progress, which a keen player then puts first.
bool IsQuestAsking(ECompletionType goal);

}  // namespace lf::playtest
