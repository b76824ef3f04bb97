/*
 * Passes the frame's time and the state of the trigger to the weapon, and the same state to the
 * animator. The trigger counts as held only while the owner's condition is Normal, so another
 * condition releases it without forgetting ShootStart.
 */
#include "kit/weapons/character_handle_weapon.h"

#include "engine/core/time.h"

namespace lf {
namespace {

constexpr AnimatorId AttackingParameter = "Attacking";
constexpr AnimatorId AttackTrigger = "Attack";

}  // namespace

CharacterHandleWeapon::CharacterHandleWeapon() : _weapon(Object().Require<Weapon>("Weapon")) {
    Life().Observe(_weapon.OnUseStarted, [this] {
        if (Animator* animator = Owner().GetAnimator()) animator->SetTrigger(AttackTrigger);
    });
}

void CharacterHandleWeapon::ProcessAbility() { _weapon.Process(Time::DeltaTime(), IsTriggerHeld()); }

void CharacterHandleWeapon::UpdateAnimator(Animator& animator) {
    animator.SetBool(AttackingParameter, IsTriggerHeld());
}

void CharacterHandleWeapon::OnDeath() {
    // Interrupt only sets the weapon back to idle; with the trigger still held, the next Process
    // would begin a new use.
    ShootStop();
    _weapon.Interrupt();
}

}  // namespace lf
