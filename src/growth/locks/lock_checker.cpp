/*
 * Turns a lock type and a goal into a flag that follows progress, and into the text that explains
 * the lock. StartObserve takes a first reading and then listens to the one event that fits the
 * type. The message methods work without it, as they use only the type, goal and key.
 */
#include "growth/locks/lock_checker.h"

#include "app/localization/lock_hints.h"
#include "contracts/dialog_events.h"
#include "data/rules/lock_rules.h"

namespace lf {

template <class Event>
void LockChecker::Follow() {
    _listeners.Listen<Event>([this](const Event& event) {
        // An empty result means that the event has no answer for this lock, and the flag keeps its
        // value.
        if (const auto isLocked = ShouldLock(_type, _goal, event)) _isLocked.Set(*isLocked);
    });
}

void LockChecker::StartObserve() {
    RequireSupported();
    // Without this a repeated call would add a second listener.
    _listeners.Clear();
    _isLocked.Set(ShouldLock(_type, _goal));
    switch (_type) {
        case ELockType::StageClear:
            return Follow<progress_events::OnBestStageChanged>();
        case ELockType::AttackGrowthLevel:
        case ELockType::CriPercentGrowthLevel:
            return Follow<progress_events::OnLevelChanged>();
        case ELockType::PlayerLevel:
            return Follow<progress_events::OnLevelUpdated>();
        // The other types keep the reading taken above until StartObserve is called again.
        default:
            return;
    }
}

LthEntry LockChecker::GetLockMessage() const {
    RequireSupported();
    return _type == ELockType::None ? LthEntry::New(_messageKey) : GetLocalization(_type, _goal, _messageKey);
}

void LockChecker::RequestShowLockMessage() const {
    TriggerEvent(dialog_events::OnRequestShow{
        .Type = EWindowType::Ok,
        .Title = LthEntry::New(dialog_events::NoticeTitle),
        .Description = GetLockMessage(),
    });
}

void LockChecker::SetFormat(LocalizationTextHelper& label) const {
    // A label for AdsWatchedCount can be formatted although that type cannot be watched.
    // AlchemyCount still throws.
    if (_type != ELockType::AdsWatchedCount) RequireSupported();
    if (_type != ELockType::None) SetFormatWithLockType(label, _type, _goal);
}

void LockChecker::RequireSupported() const {
    if (_type == ELockType::AlchemyCount || _type == ELockType::AdsWatchedCount) {
        throw std::out_of_range("A lock of type " + ToText(_type) + " cannot be checked");
    }
}

}  // namespace lf
