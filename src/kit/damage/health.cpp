/*
 * Takes blows, works out what they cost and announces the result. Damage is the main path: it
 * checks whether a hit may land, applies the resistances and then the damage rules, lowers the
 * health, and only then sends events, feedback and text, with death last. A limb runs the checks
 * and rules with its own values, but the loss, the bar and the death belong to _loser, which for
 * any other Health is the object itself. Every change of health goes through SetHealth, so the bar
 * and the listeners stay in step.
 */
#include "kit/damage/health.h"

#include "engine/core/waits.h"
#include "engine/world/health_bar.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/damage/damage_rules.h"
#include "kit/damage/floating_text_events.h"
#include "kit/damage/skill_damage.h"
#include "kit/feedbacks.h"

namespace lf {
namespace {

constexpr char MissText[] = "Miss";

}  // namespace

// MaximumHealth and _currentHealth copy InitialHealth, which must therefore stay declared before
// them. Starting with full health matters when "revivesOnEnable" is off, as no Revive fills it
// then.
Health::Health(const Props& props)
    : InitialHealth(props.value("maximum", 0)),
      MaximumHealth(InitialHealth),
      HitOffset(props.value("hitOffset", Vec3(0))),
      IsFloatingTextFeedback(props.value("floatingText", true)),
      PreventTakeSelfDamage(props.value("preventsSelfDamage", false)),
      Resistances(props.value("resistances", Props::object())),
      _revivesOnEnable(props.value("revivesOnEnable", true)),
      _hasMaster(props.value("hasMaster", false)),
      _bar(Object().GetComponent<HealthBar>()),
      _damageFeedback(Feedbacks::Below(Object(), "DamageFeedback")),
      _deathFeedback(Feedbacks::Below(Object(), "DeathFeedback")),
      _currentHealth(InitialHealth) {}

void Health::Awake() {
    if (!_hasMaster) return;
    // The search starts at the parent, because from its own object a limb would find itself.
    Health* master = Object().Parent() ? Object().Parent()->GetComponentInParent<Health>() : nullptr;
    if (!master) throw std::logic_error(Object().Path() + " has no Health above it");
    _loser = master;
}

// A pooled object thus comes back with full health, and OnRevive fires on its first use too.
void Health::OnEnable() {
    if (_revivesOnEnable) Revive();
}

// A limb's own _isDead is not set when a blow kills its master, so both flags are checked.
bool Health::CanTakeDamageThisFrame() const {
    if (Invulnerable || _isDead || _loser->_isDead || !IsActiveAndEnabled() || !Time::HasReached(_invincibleUntil))
        return false;
    // A Health set up without a maximum, such as a limb that gives none, can still be hit although
    // its own health is 0.
    return _currentHealth > 0 || InitialHealth == 0;
}

void Health::Damage(const Blow& blow) {
    if (!CanTakeDamageThisFrame()) return;
    BigWrapper damage = Resistances.Apply(blow.Damage, blow.TypedDamages);
    // Resistances have already cut the damage, so the rules scale only what they let through.
    const EHitType hitType = GetModifiedDamage(damage, blow.Instigator.Get());
    // A copy, since SetHealth overwrites the value that the event below reports as the previous
    // one.
    const BigWrapper previous = _loser->_currentHealth;
    _loser->SetHealth(previous - damage);
    _lastDamage = damage;
    _lastDamageDirection = blow.Direction;
    OnHit.Emit();
    // Kept on the part that was hit, so a limb's pause does not shield its master or other limbs.
    if (blow.InvincibilityDuration > 0) _invincibleUntil = Time::Now() + blow.InvincibilityDuration;
    TriggerEvent(DamageTakenEvent{this, blow.Instigator.Get(), _loser->_currentHealth, damage, previous});

    // Read after OnHit and the event, so health changed by their listeners counts in deciding on
    // death.
    const bool survives = _loser->_currentHealth > 0;
    // A miss is felt too: the target flinches at every blow it survives.
    if (survives && _damageFeedback) _damageFeedback->Play();
    if (IsFloatingTextFeedback) SpawnFloatingText(damage, hitType);
    if (_loser->_bar) _loser->_bar->ShowBar(true);
    for (const TypedDamage& typed : blow.TypedDamages) {
        if (!Resistances.IsImmuneTo(typed)) _loser->OnAfflicted.Emit(typed);
    }
    // Comes last, so that the text and the afflictions of a deadly blow go out before OnDeath.
    if (!survives) _loser->Kill();
}

// The task belongs to the target's enabled state, so disabling the target ends the series.
void Health::DamageOverTime(Blow blow, int repeats, float secondsBetween) {
    WhileEnabled().Run(RepeatDamage(std::move(blow), repeats, secondsBetween));
}

Task<> Health::RepeatDamage(Blow blow, int repeats, float secondsBetween) {
    // Three repeats 0.5 seconds apart strike at 0, 0.5 and 1 seconds. A strike refused by
    // CanTakeDamageThisFrame still uses up its turn.
    for (int done = 0; done < repeats && !_isDead; ++done) {
        if (done > 0) co_await Delay(secondsBetween);
        Damage(blow);
    }
}

// Rewrites the damage in place and returns how the hit went. OnSkillDamage is raised on the part
// that was hit, before any health is lost.
EHitType Health::GetModifiedDamage(BigWrapper& damage, const SceneObject* instigator) {
    const DamageOnTouch* area = instigator ? instigator->GetComponent<DamageOnTouch>() : nullptr;
    if (!area) return EHitType::Normal;

    auto outcome = damage_rules::Resolve(damage, area->Stats, area->IsSkill, Points, IsPlayer());
    damage = std::move(outcome.Damage);
    _currentDamageType = outcome.DamageType;
    if (area->IsSkill && outcome.HitType != EHitType::Miss) {
        if (const auto* skill = instigator->GetComponentInParent<SkillDamage>()) {
            OnSkillDamage.Emit(skill->CurrentSkillID(), damage);
        }
    }
    return outcome.HitType;
}

void Health::SetHealth(BigWrapper value) {
    _currentHealth = std::move(value);
    RedrawBar();
    TriggerEvent(HealthChangeEvent{this});
}

void Health::UpdateHealthBar(bool show) {
    RedrawBar();
    if (_bar) _bar->ShowBar(show);
}

void Health::RedrawBar() {
    // 30 of 120 fills a quarter. Without a maximum the bar shows full, which also avoids dividing
    // by zero.
    if (_bar) _bar->SetFill(MaximumHealth > 0 ? (_currentHealth / MaximumHealth).ToF32() : 1);
}

void Health::Kill() {
    // The flag is set before anything is announced, so a listener that calls Kill again returns
    // here and OnDeath fires once per life.
    if (std::exchange(_isDead, true)) return;
    SetHealth(0);
    OnDeath.Emit();
    if (_deathFeedback) _deathFeedback->Play();
}

void Health::Revive() {
    // Cleared before SetHealth, so that listeners to the health change already see it alive.
    _isDead = false;
    _invincibleUntil = 0;
    SetHealth(InitialHealth);
    OnRevive.Emit();
}

void Health::SpawnFloatingText(const BigWrapper& damage, EHitType hitType) const {
    FloatingText text{Object().Position(), hitType == EHitType::Miss ? MissText : damage.ToUnitString(),
                      _currentDamageType};
    // Asked first, so a blocked hit on the hero shows as his own text and not as a block.
    if (IsPlayer()) {
        TriggerEvent(PlayerFloatingTextSpawnEvent{std::move(text)});
    } else if (hitType == EHitType::Block) {
        TriggerEvent(BlockFloatingTextSpawnEvent{std::move(text)});
    } else {
        TriggerEvent(FloatingTextSpawnEvent{std::move(text)});
    }
}

}  // namespace lf
