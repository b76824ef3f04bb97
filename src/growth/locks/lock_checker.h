#pragma once

#include "contracts/lock_types.h"
#include "engine/core/reactive.h"
#include "engine/core/scope.h"
#include "foundation/lth_entry.h"

namespace lf {

class LocalizationTextHelper;

// One condition that keeps a piece of content closed: a flag that follows the player's progress, and the message
// that says what opens it. AlchemyCount and AdsWatchedCount cannot be watched: they throw std::out_of_range.
class LockChecker {
public:
    LockChecker(ELockType type, int goal, int messageKey = LthEntry::NoKey)
        : _type(type), _goal(goal), _messageKey(messageKey) {}

    ELockType Type() const { return _type; }
    int Goal() const { return _goal; }
    // The text of the lock message, or LthEntry::NoKey.
    int MessageKey() const { return _messageKey; }
    // False until StartObserve.
    const Reactive<bool>& IsLocked() const { return _isLocked; }

    // Reads the progress now and follows it for as long as the checker lives. It may be called again.
    void StartObserve();

    LthEntry GetLockMessage() const;
    // Tells the player, in the OK dialog, what opens the content.
    void RequestShowLockMessage() const;
    // Gives the label the message's arguments and leaves its key.
    void SetFormat(LocalizationTextHelper& label) const;

private:
    template <class Event>
    void Follow();
    void RequireSupported() const;

    ELockType _type;
    int _goal;
    int _messageKey;
    Reactive<bool> _isLocked;
    Scope _listeners;
};

using IReadonlyLockChecker = const LockChecker;

}  // namespace lf
