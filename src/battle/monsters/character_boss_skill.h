#pragma once

#include "engine/core/task.h"
#include "kit/characters/character_ability.h"

namespace lf {

class Collider;
class ProjectileWeapon;

// A boss's three special attacks, used in turn with a pause between: a bite, a projectile and a breath. It fires the
// animator's trigger; the animation's events then call the attack. Below the boss it looks for the damage areas
// "BiteCollision" and "BreathCollision", the particles "BreathEffect", an "Aura" and a ProjectileWeapon.
class CharacterBossSkill : public CharacterAbility {
public:
    enum class AttackType { Melee, Projectile, Breath };

    explicit CharacterBossSkill(const Props& props = Props::object());

    // Does nothing until the pause has passed and the animation allows it.
    void UseSkill();
    bool LockSkill() const;
    // Fires the animator trigger of the attack that is next in the turn.
    void TriggerAnimationParameter();

    void OnMeleeAttack() { WhileEnabled().Run(Bite()); }
    void OnProjectileAttack();
    void OnBreathAttack() { WhileEnabled().Run(Breathe()); }
    void HideDecal();

    float BetweenAttackTimer;

private:
    void OnEnable() override;
    void ProcessAbility() override;
    Task<> Bite();
    Task<> Breathe();
    void SetBreathing(bool isBreathing);

    Collider* _meleeCollider;
    Collider* _breathCollider;
    SceneObject* _breathEffect;
    SceneObject* _aura;
    ProjectileWeapon* _projectileWeapon;

    AttackType _currentAttackType = AttackType::Melee;
    float _timer = 0;
    bool _canAttackSkill = false;
};

// On a boss's model: passes its animation's events on to the CharacterBossSkill above.
class CharacterBossAnimationEventListener : public Component {
private:
    void Awake() override;
};

}  // namespace lf
