#pragma once

#include <map>

#include "data/tables/content_lock_table.h"
#include "engine/scene/singleton.h"
#include "growth/locks/lock_checker.h"

namespace lf {

// Watches the contents that are still locked when a scene's screens are built, and announces each as it opens.
class ContentsLockerSystem : public Singleton<ContentsLockerSystem> {
public:
    // Emits a row at most once.
    const Signal<ContentLockDataField>& UnlockObservable() const { return _unlocked; }
    static const ContentLockDataTable& ContentLockTable();

private:
    struct Watch {
        explicit Watch(const ContentLockDataField& row) : checker(row.LockType, row.LockValue, row.LockName) {}
        LockChecker checker;
        Subscription untilOpen;
    };

    void Awake() override;
    void WatchLockedContents();

    Signal<ContentLockDataField> _unlocked;
    std::map<int, Watch> _watches;
};

}  // namespace lf
