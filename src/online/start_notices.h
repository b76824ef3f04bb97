#pragma once

#include <optional>
#include <vector>

#include "contracts/dialog_events.h"
#include "engine/core/event_bus.h"
#include "engine/core/per_run.h"
#include "engine/platform/files.h"
#include "foundation/lth_entry.h"

namespace lf {

constexpr int StorageFullText = 1100082;

// Tells the player that the device's storage is full, unless the run has told them already; play goes on.
inline void TellStorageFull() {
    if (Files::ShouldTellStorageFull()) {
        TriggerEvent(dialog_events::OnRequestShow{.Description = LthEntry::New(StorageFullText)});
    }
}

// What the start-up has to tell the player before any screen can: the title shows each once, as its first dialogs.
struct StartNotices {
    std::vector<LthEntry> Pending;
    // The text that says why the start fails, when the start-up knows better than the title does.
    std::optional<int> FailureText;

    static StartNotices& Get() { return PerRun<StartNotices>(); }
};

}  // namespace lf
