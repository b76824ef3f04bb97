/*
 * Starts a checker for each content that is still locked when the presenters are about to be
 * initialized, and emits the content's row once its flag turns false.
 */
#include "growth/locks/contents_locker_system.h"

#include "contracts/presenter_events.h"
#include "data/rules/lock_rules.h"
#include "data/tables/database_manager.h"

namespace lf {

const ContentLockDataTable& ContentsLockerSystem::ContentLockTable() { return Table<ContentLockDataTable>(); }

void ContentsLockerSystem::Awake() {
    Life().Listen<presenter_events::OnBeforePresenterInitialized>([this] { WatchLockedContents(); });
}

void ContentsLockerSystem::WatchLockedContents() {
    for (const auto& [key, row] : ContentLockTable().Fields) {
        if (row.LockType == ELockType::UpdateLock || !ShouldLock(row.LockType, row.LockValue)) continue;

        // A key from an earlier pass keeps its watch, whose checker is started again. Map nodes
        // stay where they are, so the captured reference holds as other keys are added.
        Watch& watch = _watches.try_emplace(key, row).first->second;
        watch.checker.StartObserve();
        watch.untilOpen = watch.checker.IsLocked().Changed().Subscribe([this, &watch, &row](bool isLocked) {
            if (isLocked) return;
            watch.untilOpen.Dispose();
            _unlocked.Emit(row);
        });
    }
}

}  // namespace lf
