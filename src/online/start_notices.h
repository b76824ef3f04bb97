#pragma once

#include <optional>
#include <vector>

#include "engine/core/per_run.h"
#include "foundation/lth_entry.h"

namespace lf {

// What the start-up has to tell the player before any screen can: the title shows each once, as its first dialogs.
struct StartNotices {
    std::vector<LthEntry> Pending;
    // The text that says why the start fails, when the start-up knows better than the title does.
    std::optional<int> FailureText;

    static StartNotices& Get() { return PerRun<StartNotices>(); }
};

}  // namespace lf
