/*
 * Runs a cycle of three states on one countdown, which Process moves on and Interrupt sets back to
 * idle.
 */
#include "kit/weapons/weapon.h"

#include "kit/characters/character.h"
#include "kit/feedbacks.h"

namespace lf {

Weapon::Weapon(const Props& props)
    : DelayBeforeUse(props.value("delayBeforeUse", 0.0f)),
      TimeBetweenUses(props.value("timeBetweenUses", 1.0f)),
      _useFeedback(Feedbacks::Below(Object(), "UseFeedback")) {}

Character* Weapon::Owner() const { return Object().GetComponentInParent<Character>(); }

void Weapon::Process(float seconds, bool isTriggerHeld) {
    // With TimeBetweenUses at 1 and frames of 0.3 seconds, the pause counts 0.7, 0.4, 0.1, -0.2,
    // so the next use begins in the fourth frame, after 1.2 seconds. What is left over is not
    // carried on.
    _secondsLeft -= seconds;
    const bool isPauseCutShort = TimeBetweenUsesReleaseInterruption && !isTriggerHeld;
    if (_state == EState::DelayBetweenUses && (_secondsLeft <= 0 || isPauseCutShort)) _state = EState::Idle;

    if (_state == EState::Idle && isTriggerHeld) {
        _state = EState::DelayBeforeUse;
        _secondsLeft = DelayBeforeUse;
        OnUseStarted.Emit();
    }
    // Checked in the same call that begins the use, so a DelayBeforeUse of zero strikes at once.
    // Letting go of the trigger during the delay does not stop the use; only Interrupt does.
    if (_state == EState::DelayBeforeUse && _secondsLeft <= 0) {
        _state = EState::DelayBetweenUses;
        _secondsLeft = TimeBetweenUses;
        WeaponUse();
    }
}

void Weapon::Interrupt() {
    _state = EState::Idle;
    OnInterrupted();
}

void Weapon::AimAndShow() {
    if (auto* aim = Object().GetComponent<WeaponAim>()) aim->DetermineWeaponRotation();
    if (_useFeedback) _useFeedback->Play();
}

}  // namespace lf
