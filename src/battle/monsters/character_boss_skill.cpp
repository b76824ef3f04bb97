/*
 * Runs the boss's three attacks in turn. ProcessAbility counts the pause until an attack is ready,
 * UseSkill sets the animator trigger for it, and the animation's events come back through
 * CharacterBossAnimationEventListener to the attack handlers. While the animator's lock bool is
 * set, neither the pause nor a new attack goes ahead.
 */
#include "battle/monsters/character_boss_skill.h"

#include "engine/core/waits.h"
#include "engine/physics/collider.h"
#include "kit/feedbacks.h"
#include "kit/weapons/projectile_weapon.h"

namespace lf {
namespace {

constexpr AnimatorId LockParameter = "LockSkill";
// By AttackType.
constexpr std::array<AnimatorId, 3> AttackTriggers{"Bite", "Hurl", "Breath"};
constexpr float BiteSeconds = 0.2f;
constexpr float BreathSeconds = 0.8f;

// Gives null when the boss has no such child or the child has no Collider; the attacks check for
// it, so a boss may lack either area.
Collider* FindCollider(const SceneObject& boss, std::string_view name) {
    const SceneObject* area = boss.FindBelow(name);
    return area ? area->GetComponent<Collider>() : nullptr;
}

}  // namespace

CharacterBossSkill::CharacterBossSkill(const Props& props)
    : BetweenAttackTimer(props.value("betweenAttacks", 3.0f)),
      _meleeCollider(FindCollider(Object(), "BiteCollision")),
      _breathCollider(FindCollider(Object(), "BreathCollision")),
      _breathEffect(Object().FindBelow("BreathEffect")),
      _aura(Object().FindBelow("Aura")),
      _projectileWeapon(Object().GetComponentInChildren<ProjectileWeapon>()) {}

void CharacterBossSkill::OnEnable() {
    // Returns everything to rest, since disabling may have cut short a bite or a breath with its
    // collider on.
    _canAttackSkill = false;
    if (_meleeCollider) _meleeCollider->SetEnabled(false);
    SetBreathing(false);
    HideDecal();
}

bool CharacterBossSkill::LockSkill() const {
    return Owner().GetAnimator() && Owner().GetAnimator()->GetBool(LockParameter);
}

void CharacterBossSkill::ProcessAbility() {
    // The timer stands still while an attack is ready or the lock is set, so the pause does not
    // run down during an attack.
    if (_canAttackSkill || LockSkill()) return;
    _timer += Time::DeltaTime();
    if (_timer < BetweenAttackTimer) return;
    _canAttackSkill = true;
    _timer = 0;
}

void CharacterBossSkill::UseSkill() {
    if (!_canAttackSkill || LockSkill()) return;
    TriggerAnimationParameter();
    _canAttackSkill = false;
    // The trigger above uses the present type, so the advance must follow it; after the third, (2
    // + 1) % 3 = 0 returns to the first.
    const auto next = static_cast<size_t>(_currentAttackType) + 1;
    _currentAttackType = static_cast<AttackType>(next % AttackTriggers.size());
}

void CharacterBossSkill::TriggerAnimationParameter() {
    if (Animator* animator = Owner().GetAnimator())
        animator->SetTrigger(AttackTriggers[static_cast<size_t>(_currentAttackType)]);
}

void CharacterBossSkill::OnProjectileAttack() {
    if (_projectileWeapon) _projectileWeapon->SpawnProjectile();
}

void CharacterBossSkill::HideDecal() {
    if (_aura) _aura->Hide();
}

Task<> CharacterBossSkill::Bite() {
    // Comes before the collider check, so the aura goes even when there is no bite area.
    HideDecal();
    if (!_meleeCollider) co_return;
    if (auto* feedbacks = _meleeCollider->Object().GetComponent<Feedbacks>()) feedbacks->Play();
    _meleeCollider->SetEnabled(true);
    co_await Delay(BiteSeconds);
    _meleeCollider->SetEnabled(false);
    HideDecal();
}

Task<> CharacterBossSkill::Breathe() {
    SetBreathing(true);
    co_await Delay(BreathSeconds);
    SetBreathing(false);
    HideDecal();
}

void CharacterBossSkill::SetBreathing(bool isBreathing) {
    if (_breathCollider) _breathCollider->SetEnabled(isBreathing);
    if (_breathEffect) _breathEffect->SetActive(isBreathing);
}

void CharacterBossAnimationEventListener::Awake() {
    // The handlers keep this plain pointer, so the skill must outlive the subscriptions. With no
    // skill above it, the listener subscribes to nothing.
    auto* skill = Object().GetComponentInParent<CharacterBossSkill>();
    if (!skill) return;
    const auto& animator = Object().RequireComponent<Animator>();
    Life().Add(animator.OnEvent("TriggerMeleeAttack", [skill] { skill->OnMeleeAttack(); }));
    Life().Add(animator.OnEvent("TriggerProjectileAttack", [skill] { skill->OnProjectileAttack(); }));
    Life().Add(animator.OnEvent("TriggerBreathAttack", [skill] { skill->OnBreathAttack(); }));
    Life().Add(animator.OnEvent("HideDecal", [skill] { skill->HideDecal(); }));
}

}  // namespace lf
