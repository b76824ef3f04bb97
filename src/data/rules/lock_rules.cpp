/*
 * Decides whether a lock is closed, either from the player's progress as it stands or from a
 * progress event alone. The event overloads take the new value out of the event and do not ask
 * PlayerProgress, so their answer does not depend on whether that source is already up to date.
 * Both ways use the same comparison and have to stay in step.
 */
#include "data/rules/lock_rules.h"

#include "contracts/stage_types.h"
#include "data/rules/player_progress.h"

namespace lf {

bool ShouldLock(ELockType lockType, int lockValue) {
    switch (lockType) {
        case ELockType::StageClear:
            // Reaching the value opens the lock: with 305, a best stage of 304 keeps it closed and
            // 305 opens it.
            return PlayerProgress().BestStage() < lockValue;
        case ELockType::AttackGrowthLevel:
            return PlayerProgress().GrowthLevel(EStats::ATK) < lockValue;
        case ELockType::CriPercentGrowthLevel:
            return PlayerProgress().GrowthLevel(EStats::CriPer) < lockValue;
        case ELockType::PlayerLevel:
            return PlayerProgress().PlayerLevel() < lockValue;
        case ELockType::UpdateLock:
            return true;
        // A type without a rule here counts as open.
        default:
            return false;
    }
}

std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnBestStageChanged& event) {
    if (lockType != ELockType::StageClear) return {};
    return event.BestStage < lockValue;
}

std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnLevelChanged& event) {
    const bool concerns = (lockType == ELockType::AttackGrowthLevel && event.Stats == EStats::ATK) ||
                          (lockType == ELockType::CriPercentGrowthLevel && event.Stats == EStats::CriPer);
    if (!concerns) return {};
    return event.Current < lockValue;
}

std::optional<bool> ShouldLock(ELockType lockType, int lockValue, const progress_events::OnLevelUpdated& event) {
    if (lockType != ELockType::PlayerLevel) return {};
    return event.Level < lockValue;
}

LthEntry GetLocalization(ELockType lockType, int lockValue, int lockName) {
    if (lockType == ELockType::UpdateLock) return LthEntry::New(lockName);
    // A stage value is split for the text: 1205 gives chapter 12 and stage 5.
    if (lockType == ELockType::StageClear) return LthEntry::New(lockName, ChapterOf(lockValue), StageNoOf(lockValue));
    return LthEntry::New(lockName, lockValue);
}

}  // namespace lf
