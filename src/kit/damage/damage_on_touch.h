#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "kit/damage/combat_stats.h"
#include "kit/damage/typed_damage.h"

namespace lf {

class Feedbacks;
class Health;

// A damage area: hurts what comes into the trigger Collider on its object, whose "touches" are its targets. Each
// target is hit as it enters; with "hitsWhileTouching", again whenever its invincibility is over. An area that is only
// to be swept keeps its collider disabled. The children "HitFeedback" and "AnyHitFeedback", if it has them, play
// when it hurts something and when it meets anything at all.
class DamageOnTouch : public Component {
public:
    // Further overlaps of one sweep are not seen.
    static constexpr size_t MostSweptColliders = 200;

    explicit DamageOnTouch(const Props& props = Props::object());

    Collider& Area() const { return _area; }
    void SetDamage(const BigWrapper& damage) { MinDamageCaused = MaxDamageCaused = damage; }
    // The whole parts of the two bounds; they throw std::overflow_error past 64 bits.
    std::uint64_t minDamage() const { return MinDamageCaused.ToU64(); }
    std::uint64_t maxDamage() const { return MaxDamageCaused.ToU64(); }
    // Spares it from touches, though not from sweeps.
    void IgnoreObject(SceneObject& object) { _ignored.emplace_back(object); }

    // Hits everything within the collider's sphere now, whether or not the area is enabled.
    void OverlapSphare();
    // Hits it without the tests of a touch; its health may still refuse the damage.
    void ForceColliding(SceneObject& object);

    BigWrapper MinDamageCaused;
    BigWrapper MaxDamageCaused;
    std::vector<TypedDamage> TypedDamages;
    BigWrapper SelfDamage;  // what each hit costs the Health at or above its own object
    AttackStats Stats;
    bool IsSkill;
    float InvincibilityDuration;
    float Knockback;  // the speed at which a target of mass 1 is thrown back

    bool RepeatDamageOverTime;
    int AmountOfRepeats;
    float DurationBetweenRepeats;

    // Before the damage is dealt.
    Signal<Health*> OnHitDamageable;
    Signal<SceneObject*> OnHitNonDamageable;
    Signal<SceneObject*> OnHitAnything;

private:
    void Awake() override;
    void Touch(SceneObject& object);
    void Collide(SceneObject& object, bool isForced);
    void Deliver(Health& target, bool isForced);

    Collider& _area;
    bool _hitsWhileTouching;
    Feedbacks* _hitFeedback;
    Feedbacks* _anyHitFeedback;
    std::vector<Ref<SceneObject>> _ignored;
};

}  // namespace lf
