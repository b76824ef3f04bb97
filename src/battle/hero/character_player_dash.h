#pragma once

#include <boost/describe/enum.hpp>

#include "engine/animation/curve.h"
#include "kit/characters/character_ability.h"

namespace lf {

// Where a dash without a given destination goes: to the last destination, or its distance along its direction as it
// is, or turned by the movement input, the pointer or the model's facing.
BOOST_DEFINE_ENUM_CLASS(DashModes, FixedPosition, Fixed, MainMovement, SecondaryMovement, MousePosition, ModelDirection)
// In Local, whatever else moves the character during the dash is kept.
BOOST_DEFINE_ENUM_CLASS(DashSpaces, World, Local)

// A timed move along a curve to a destination. The cooldown runs from the dash's end.
class CharacterPlayerDash : public CharacterAbility {
public:
    explicit CharacterPlayerDash(const Props& props = Props::object());

    // Both do nothing during a dash or its cooldown.
    void DashStart() { DashStart(DestinationByMode()); }
    void DashStart(const Vec3& dashDestination);
    void DashStop();
    // A dash by the player's own hand, which a frozen or dead character ignores.
    void PressDashButton();
    bool IsDashing() const { return _dashing; }

    Signal<> OnAbilityStart;
    Signal<> OnAbilityStop;

private:
    void ProcessAbility() override;
    void UpdateAnimator(Animator& animator) override;
    void OnDeath() override { DashStop(); }
    void OnDisable() override { DashStop(); }
    void UpdateDashBar() const;
    Vec3 DestinationByMode() const;
    Vec3 HeadingByMode() const;

    DashModes _dashMode;
    DashSpaces _dashSpace;
    Vec3 _dashDirection;
    float _dashDistance;
    float _dashDuration;
    Curve _dashCurve;
    float _cooldown;
    bool _invincibleWhileDashing;

    bool _dashing = false;
    bool _dashStartedThisFrame = false;
    float _dashTimer = 0;
    double _readyAt = 0;
    Vec3 _dashOrigin{0};
    Vec3 _dashDestination{0};
    Vec3 _oldPosition{0};
    // Which way the dash goes, for the animator.
    Vec3 _dashAnimParameterDirection{0};
};

}  // namespace lf
