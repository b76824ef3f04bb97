#pragma once

#include "contracts/damage_types.h"
#include "engine/core/task.h"
#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"
#include "kit/damage/combat_stats.h"

namespace lf {

class Feedbacks;
class HealthBar;

inline constexpr std::string_view PlayerTag = "Player";
inline constexpr std::string_view EnemyTag = "Enemy";

// Raised whenever a current health is set. The listener must not keep the pointer.
struct HealthChangeEvent {
    const class Health* AffectedHealth;
};

// The hit points of something that can be hurt. It puts each hit through the damage rules, shows it (the HealthBar on
// its object, the children "DamageFeedback" and "DeathFeedback", a floating text) and dies at zero.
class Health : public Component {
public:
    explicit Health(const Props& props = Props::object());

    const BigWrapper& CurrentHealth() const { return _currentHealth; }
    const BigWrapper& LastDamage() const { return _lastDamage; }
    EDamageType CurrentDamageType() const { return _currentDamageType; }
    bool IsDead() const { return _isDead; }
    bool CanTakeDamageThisFrame() const;

    // An instigator without a damage area deals the damage as it is, without the rules.
    void Damage(BigWrapper damage, SceneObject* instigator = nullptr, float invincibilityDuration = 0);
    // The first hit lands at once. The series outlives its instigator, but not this use of a pooled target.
    void DamageOverTime(BigWrapper damage, SceneObject* instigator, float invincibilityDuration, int repeats,
                        float secondsBetween);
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

    Signal<> OnHit;
    Signal<> OnDeath;
    Signal<> OnRevive;
    // The skill's id and the damage, for each skill hit that lands.
    Signal<int, BigWrapper> OnSkillDamage;

private:
    void OnEnable() override;
    bool IsPlayer() const { return Object().Tag == PlayerTag; }
    void RedrawBar();
    void SpawnFloatingText(const BigWrapper& damage, EHitType hitType) const;
    Task<> RepeatDamage(BigWrapper damage, Ref<SceneObject> instigator, float invincibilityDuration, int repeats,
                        float secondsBetween);

    bool _revivesOnEnable;
    HealthBar* _bar;
    Feedbacks* _damageFeedback;
    Feedbacks* _deathFeedback;
    BigWrapper _currentHealth;
    BigWrapper _lastDamage;
    EDamageType _currentDamageType = EDamageType::None;
    double _invincibleUntil = 0;
    bool _isDead = false;
};

}  // namespace lf
