/*
 * Ties a damage area to the hero's stats and to a configurable list of hit reactions. Awake
 * subscribes to the area's hits once for the component's life, while every enable resets the hit
 * counter, switches the area on and loads the stats, so an object that is hidden and shown again
 * starts afresh. Each hit then runs through React for every listed reaction.
 */
#include "battle/damage/damage_updater.h"

#include "battle/hero/hero_attack_stats.h"
#include "battle/skills/base_skill.h"
#include "battle/skills/character_player_skill.h"
#include "battle/skills/skill_mulitple_pooller.h"
#include "engine/scene/described_props.h"
#include "engine/world/particle_system.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/damage/health.h"
#include "kit/level_manager.h"
#include "kit/pools/object_pooler.h"

namespace lf {

// Without "onHit" the list is empty and hits cause no reaction here; a reaction listed twice runs
// twice per hit.
DamageUpdater::DamageUpdater(const Props& props)
    : _damageOnTouch(Object().RequireComponent<DamageOnTouch>()),
      _reactions(ReadProps<std::vector<EHitReaction>>(props.value("onHit", Props::array()))),
      _explotionSkillName(props.value("explotionSkillName", "")),
      _deactiveCount(props.value("deactiveCount", 3)) {}

void DamageUpdater::Awake() {
    Life().Observe(_damageOnTouch.OnHitDamageable, [this](const Health* target) {
        // Reactions run in the order of the list, and one that hides the object does not stop
        // those after it.
        for (const EHitReaction reaction : _reactions) React(reaction, *target);
    });
}

void DamageUpdater::OnEnable() {
    // Otherwise hits from an earlier showing would count towards _deactiveCount.
    _currentCount = 0;
    _damageOnTouch.SetEnabled(true);
    ArmWithHeroStats(_damageOnTouch);
}

void DamageUpdater::React(EHitReaction reaction, const Health& target) {
    switch (reaction) {
        case EHitReaction::OnHitEvent:
            return OnHitEvent();
        case EHitReaction::OnHitEventPooler:
            return OnHitEventPooler();
        case EHitReaction::OnHitEventPoolerByPlayer:
            return OnHitEventPoolerByPlayer(target);
        case EHitReaction::OnHitExplotion:
            return OnHitExplotion(target);
        case EHitReaction::OnHitCounter:
            return OnHitCounter();
    }
}

void DamageUpdater::OnHitEvent() const {
    for (ParticleSystem* effect : Object().GetComponentsInChildren<ParticleSystem>()) effect->Play();
}

void DamageUpdater::OnHitEventPooler() const {
    if (auto* pooler = Object().GetComponent<SimpleObjectPooler>())
        pooler->ShowAt(Object().Position(), Object().Rotation());
}

void DamageUpdater::OnHitEventPoolerByPlayer(const Health& target) const {
    auto* pooler = Object().GetComponent<SimpleObjectPooler>();
    const Character* hero = LevelManager::FindPlayer();
    // The object's own pool comes first. With neither that nor a hero who has one, no effect is
    // shown.
    if (!pooler && hero) pooler = hero->Object().GetComponent<SimpleObjectPooler>();
    if (pooler) pooler->ShowAt(target.Object().Position() + target.HitOffset, Object().Rotation());
}

void DamageUpdater::OnHitExplotion(const Health& target) const {
    const Character* hero = LevelManager::FindPlayer();
    const auto* ability = hero ? hero->FindAbility<CharacterPlayerSkill>() : nullptr;
    SkillMulitplePooller* pool = ability ? ability->SkillPooler() : nullptr;
    SceneObject* explosion = pool ? pool->GetPooledGameObjectOfType(_explotionSkillName) : nullptr;
    // A missing hero, ability, pool or pooled object ends up here, and this object then stays
    // visible.
    if (!explosion) return;

    // Takes x and z from the target but fixes the height at 1: a target at (3, 7, -2) gives (3, 1,
    // -2).
    explosion->SetPosition(VectorUtils::X0Y(VectorUtils::XZ(target.Object().Position()), 1));
    explosion->SetRotation(Object().Rotation());
    // Copied before Show, so whatever runs when the explosion is enabled already finds this skill.
    explosion->RequireComponent<BaseSkill>().CopySkill(Object().RequireComponent<BaseSkill>());
    explosion->Show();
    Object().Hide();
}

void DamageUpdater::OnHitCounter() {
    // With a count of 3, the first two hits only raise the counter and the third hides the object;
    // a count of 1 or less hides it at the first hit.
    if (++_currentCount >= _deactiveCount) Object().Hide();
}

}  // namespace lf
