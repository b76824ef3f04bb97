#pragma once

#include <optional>

#include "contracts/lock_types.h"
#include "contracts/progress_events.h"
#include "foundation/lth_entry.h"

namespace lf {

// Whether content with this lock is closed now.
bool ShouldLock(ELockType lockType, int lockValue);

// Whether it is closed after the event; nothing when the event does not concern this type of lock.
std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnBestStageChanged& event);
std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnLevelChanged& event);
std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnLevelUpdated& event);

// The hint that says what opens the lock: the text `lockName` with chapter and stage for a stage lock, with no
// argument for UpdateLock, and with the value for all others.
LthEntry GetLocalization(ELockType lockType, int lockValue, int lockName);

}  // namespace lf
