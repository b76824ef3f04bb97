/*
 * Turns contacts into blows on a Health. Touches arrive from the collider's signals and pass the
 * tests for being enabled, ignored objects and invincibility; sweeps come through OverlapSphare or
 * ForceColliding and skip these. Both meet in Collide, which sorts out what can be hurt, and
 * Deliver, which builds the blow, throws the target back and charges the attacker.
 */
#include "kit/damage/damage_on_touch.h"

#include <algorithm>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/described_props.h"
#include "kit/characters/character_controller.h"
#include "kit/damage/health.h"
#include "kit/feedbacks.h"

namespace lf {

DamageOnTouch::DamageOnTouch(const Props& props)
    : MinDamageCaused(props.value("damage", 0)),
      MaxDamageCaused(MinDamageCaused),
      TypedDamages(ReadProps<std::vector<TypedDamage>>(props.value("typedDamages", Props::array()))),
      SelfDamage(props.value("selfDamage", 0)),
      IsSkill(props.value("isSkill", false)),
      InvincibilityDuration(props.value("invincibility", 0.0f)),
      Knockback(props.value("knockback", 0.0f)),
      RepeatDamageOverTime(props.value("repeats", false)),
      AmountOfRepeats(props.value("amountOfRepeats", 1)),
      DurationBetweenRepeats(props.value("durationBetweenRepeats", 0.05f)),
      _area(Object().RequireComponent<Collider>()),
      _hitsWhileTouching(props.value("hitsWhileTouching", false)),
      _hitFeedback(Feedbacks::Below(Object(), "HitFeedback")),
      _anyHitFeedback(Feedbacks::Below(Object(), "AnyHitFeedback")) {}

void DamageOnTouch::Awake() {
    const auto touch = [this](Collider* other) { Touch(other->Object()); };
    Life().Observe(_area.OnTriggerEnter, touch);
    // The stay signal repeats the same touch; the target's invincibility is what spaces out the
    // hits.
    if (_hitsWhileTouching) Life().Observe(_area.OnTriggerStay, touch);
}

void DamageOnTouch::OverlapSphare() {
    std::array<Collider*, MostSweptColliders> buffer;
    for (Collider* hit :
         PhysicsWorld::Current().OverlapSphere(_area.WorldCenter(), _area.Radius, _area.Touches(), buffer)) {
        ForceColliding(hit->Object());
    }
}

void DamageOnTouch::ForceColliding(SceneObject& object) {
    if (build::IsDev && IsSkill) Log::Info("SKill Collision To " + object.Name());
    Collide(object, true);
}

void DamageOnTouch::Touch(SceneObject& object) {
    // The test is made at each touch, so an object ignored later is spared from then on.
    if (IsActiveAndEnabled() && std::ranges::find(_ignored, &object, &Ref<SceneObject>::Get) == _ignored.end()) {
        Collide(object, false);
    }
}

void DamageOnTouch::Collide(SceneObject& object, bool isForced) {
    // The search goes upwards, so a collider on a child hurts the character above it.
    Health* health = object.GetComponentInParent<Health>();
    // Something whose health is used up counts as not damageable, like a wall.
    if (!health || health->CurrentHealth() <= 0) {
        OnHitNonDamageable.Emit(&object);
    } else if (isForced || health->CanTakeDamageThisFrame()) {
        Deliver(*health, isForced);
    }
    OnHitAnything.Emit(&object);
    if (_anyHitFeedback) _anyHitFeedback->Play();
}

void DamageOnTouch::Deliver(Health& target, bool isForced) {
    if (_hitFeedback) _hitFeedback->Play();
    OnHitDamageable.Emit(&target);

    // Measured from a little behind the area, so that what it has just run into is not thrown back at its owner.
    const Vec3 source = Object().Position() - Object().Rotation() * Forward;
    // With bounds 10 and 20, a random 0.25 gives 20 + (10 - 20) * 0.25 = 17.5. SetDamage makes
    // both bounds equal, and then the random part vanishes.
    Blow blow{.Damage = MaxDamageCaused + (MinDamageCaused - MaxDamageCaused) * Random::Value(),
              .Instigator = Object(),
              .InvincibilityDuration = InvincibilityDuration,
              .Direction = Normalized(target.Object().Position() - source),
              .TypedDamages = TypedDamages};
    // The push needs a controller on the same object as the Health. It comes before the damage and
    // doesn't depend on whether the health accepts it.
    if (auto* controller = Knockback > 0 ? target.Object().GetComponent<CharacterController>() : nullptr) {
        controller->Impact(blow.Direction, Knockback);
    }

    if (!RepeatDamageOverTime) {
        target.Damage(blow);
    } else if (isForced || target.Resistances.Apply(blow.Damage, TypedDamages) != 0) {
        // The blow is moved away here, so nothing below may use it.
        target.DamageOverTime(std::move(blow), AmountOfRepeats, DurationBetweenRepeats);
    }

    // Paid for each delivered blow, however much the target lost. The target's own flag can spare
    // the attacker this cost.
    if (SelfDamage > 0 && !target.PreventTakeSelfDamage) {
        if (Health* own = Object().GetComponentInParent<Health>()) own->Damage(SelfDamage);
    }
}

}  // namespace lf
