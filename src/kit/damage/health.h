#pragma once

#include "contracts/damage_types.h"
#include "engine/core/task.h"
#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"
#include "kit/damage/combat_stats.h"
#include "kit/damage/damage_resistances.h"

namespace lf {

class Feedbacks;
class HealthBar;

inline constexpr std::string_view PlayerTag = "Player";
inline constexpr std::string_view EnemyTag = "Enemy";

// Raised whenever a current health is set. The listener must not keep the pointer.
struct HealthChangeEvent {
    const class Health* AffectedHealth;
};

// Raised for each hit that was taken in, a miss included. The listener must not keep the references.
struct DamageTakenEvent {
    const class Health* AffectedHealth;
    const SceneObject* Instigator;
    const BigWrapper& CurrentHealth;
    const BigWrapper& Damage;
    const BigWrapper& PreviousHealth;
};

// One blow on its way to a Health. An instigator without a damage area deals the damage as it is, without the rules.
struct Blow {
    BigWrapper Damage;
    Ref<SceneObject> Instigator;
    float InvincibilityDuration = 0;
    Vec3 Direction{0};
    std::vector<TypedDamage> TypedDamages;
};

// The hit points of something that can be hurt. It puts each hit through the damage rules, shows it (the HealthBar on
// its object, the children "DamageFeedback" and "DeathFeedback", a floating text) and dies at zero. With
// "hasMaster" it is a limb: what it takes is lost by the Health above it.
class Health : public Component {
public:
    explicit Health(const Props& props = Props::object());

    const BigWrapper& CurrentHealth() const { return _currentHealth; }
    const BigWrapper& LastDamage() const { return _lastDamage; }
    const Vec3& LastDamageDirection() const { return _lastDamageDirection; }
    // The kind of the last hit that went through the rules.
    EDamageType CurrentDamageType() const { return _currentDamageType; }
    bool IsDead() const { return _isDead; }
    bool CanTakeDamageThisFrame() const;

    void Damage(const Blow& blow);
    void Damage(BigWrapper damage) { Damage(Blow{std::move(damage)}); }
    // The first hit lands at once. The series outlives its instigator, but not this use of a pooled target.
    void DamageOverTime(Blow blow, int repeats, float secondsBetween);
    EHitType GetModifiedDamage(BigWrapper& damage, const SceneObject* instigator);

    // Does not clamp, and does not kill.
    void SetHealth(BigWrapper value);
    void ResetHealthToMaxHealth() { SetHealth(MaximumHealth); }
    void UpdateHealthBar(bool show);
    void Kill();
    // Back to life with the initial health.
    void Revive();

    BigWrapper InitialHealth;
    BigWrapper MaximumHealth;
    CombatPoints Points;
    Vec3 HitOffset;  // where hit effects appear
    bool IsFloatingTextFeedback;
    bool Invulnerable = false;
    bool PreventTakeSelfDamage;  // an area that hits it does no harm to its own side
    DamageResistances Resistances;

    Signal<> OnHit;
    Signal<> OnDeath;
    Signal<> OnRevive;
    // For each typed damage of a hit that has landed and was not fully resisted.
    Signal<TypedDamage> OnAfflicted;
    // The skill's id and the damage, for each skill hit that lands.
    Signal<int, BigWrapper> OnSkillDamage;

private:
    void Awake() override;
    void OnEnable() override;
    bool IsPlayer() const { return Object().Tag == PlayerTag; }
    void RedrawBar();
    void SpawnFloatingText(const BigWrapper& damage, EHitType hitType) const;
    Task<> RepeatDamage(Blow blow, int repeats, float secondsBetween);

    bool _revivesOnEnable;
    bool _hasMaster;
    Health* _loser = this;
    HealthBar* _bar;
    Feedbacks* _damageFeedback;
    Feedbacks* _deathFeedback;
    BigWrapper _currentHealth;
    BigWrapper _lastDamage;
    Vec3 _lastDamageDirection{0};
    EDamageType _currentDamageType = EDamageType::None;
    double _invincibleUntil = 0;
    bool _isDead = false;
};

}  // namespace lf
