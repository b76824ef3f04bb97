#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

class Character;
class DamageOnTouch;
class Feedbacks;

// Points the weapon on its object just before it strikes.
class WeaponAim : public Component {
public:
    virtual void DetermineWeaponRotation() = 0;
};

// The rhythm that all weapons share: while the trigger is held, wait DelayBeforeUse, use, wait TimeBetweenUses, and
// again. A weapon is a child of its character and is driven by CharacterHandleWeapon.
class Weapon : public Component {
public:
    Character* Owner() const;
    // The area that its hits come from, if it has one of its own.
    virtual DamageOnTouch* DamageArea() const { return nullptr; }

    void Process(float seconds, bool isTriggerHeld);
    // Drops a use that is under way.
    void Interrupt();

    float DelayBeforeUse;
    float TimeBetweenUses;
    bool TimeBetweenUsesReleaseInterruption = false;

    // When a use begins, before its delay.
    Signal<> OnUseStarted;

protected:
    explicit Weapon(const Props& props);

    // Aims, and plays the child "UseFeedback".
    void AimAndShow();

private:
    enum class EState { Idle, DelayBeforeUse, DelayBetweenUses };

    virtual void WeaponUse() = 0;
    virtual void OnInterrupted() {}
    void OnDisable() final { Interrupt(); }

    Feedbacks* _useFeedback;
    EState _state = EState::Idle;
    float _secondsLeft = 0;
};

}  // namespace lf
