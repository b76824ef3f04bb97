/*
 * Arms one pooled effect with its numbers and then runs it through its cast. Init and CopySkill
 * both go through Arm, which writes damage and stats into the damage areas, so one of them has to
 * come before StartEffect. StartEffect shows the object, strikes at once or after a delay, and
 * starts the sound and ShowEffect as tasks bound to the enabled state. A subclass decides in
 * ShowEffect how the effect ends; LiveAndEnd is there to report the end and hide the object after
 * the life time.
 */
#include "battle/skills/base_skill.h"

#include "app/sound/sfx_sound_player.h"
#include "battle/hero/hero_attack_stats.h"
#include "contracts/skill_events.h"
#include "growth/skills/character_skill.h"
#include "growth/stats/stat_system.h"
#include "kit/characters/character.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/damage/skill_damage.h"

namespace lf {
namespace {

constexpr double BasisPoint = 0.0001;

}  // namespace

BaseSkill::BaseSkill(const Props& props)
    : _lifeTime(props.value("lifeTime", 3.0f)),
      _delayDamage(props.value("delayDamage", 0.0f)),
      _durationBetweenRepeats(props.value("durationBetweenRepeats", 0.05f)),
      _invincibilityDuration(props.value("invincibility", 0.01f)),
      _soundDelay(props.value("soundDelay", 0.0f)),
      _cameraShake(props.value("cameraShake", true)),
      _shake{props.value("shakeDuration", 0.5f), props.value("shakeAmplitude", 2.0f),
             props.value("shakeFrequency", 10.0f)},
      _skillDamage(Object().RequireComponent<SkillDamage>()),
      _damageAreas(Object().GetComponentsInChildren<DamageOnTouch>()) {}

void BaseSkill::Init(const CharacterSkill& skill) {
    // The skill's stat is in basis points: 15000 * 0.0001 = 1.5 times the hero's final damage for
    // each hit.
    Arm(skill.Key(), StatSystem::Instance().FinalDamage().Value() * (skill.GetStat() * BasisPoint),
        skill.GetHitCount());
}

void BaseSkill::CopySkill(const BaseSkill& originSkill) {
    // Damage and hit count are the origin's, but Arm reads the hero's attack stats afresh, so
    // those may differ from the origin's.
    Arm(originSkill._skillID, originSkill._currentDamage, originSkill._currentHitCount);
}

void BaseSkill::Arm(int skillID, BigWrapper damage, int hitCount) {
    _skillID = skillID;
    // The parameter is moved from here on, so the loop below has to read _currentDamage.
    _currentDamage = std::move(damage);
    _currentHitCount = hitCount;
    _skillDamage.Init(skillID);

    const AttackStats stats = CurrentHeroAttackStats();
    for (DamageOnTouch* area : _damageAreas) {
        area->SetDamage(_currentDamage);
        area->Stats = stats;
        area->AmountOfRepeats = hitCount;
        area->DurationBetweenRepeats = _durationBetweenRepeats;
        area->InvincibilityDuration = _invincibilityDuration;
    }
}

void BaseSkill::SetTarget(SceneObject& target) {
    _target = target;
    Object().SetPosition(target.Position());
    Object().SetRotation(target.Rotation());
}

void BaseSkill::SetCharacter(Character& character) { _character = character; }

Character& BaseSkill::Caster() const { return *_character; }

void BaseSkill::StartEffect() {
    // Showing comes first, because the tasks started below live only while the object is enabled.
    Object().Show();
    // The life does not wait for a delayed strike. An effect that is hidden after 3 seconds never
    // reaches a strike delayed by 4, since hiding ends the waiting task.
    if (_delayDamage > 0) {
        WhileEnabled().Run(DelayDamage());
    } else {
        Strike();
    }
    StartSoundAndLife();
}

void BaseSkill::StartSoundAndLife() {
    if (!IsActiveAndEnabled()) return;  // its first hit has sent it back to the pool
    WhileEnabled().Run(PlaySound());
    WhileEnabled().Run(ShowEffect());
}

Task<> BaseSkill::DelayDamage() {
    co_await Delay(_delayDamage);
    Strike();
}

void BaseSkill::Strike() const {
    for (DamageOnTouch* area : _damageAreas) area->OverlapSphare();
    CameraShake();
}

void BaseSkill::CameraShake() const {
    if (_cameraShake) TriggerEvent(_shake);
}

Task<> BaseSkill::PlaySound() {
    if (_soundDelay > 0) co_await Delay(_soundDelay);
    if (auto* player = Object().GetComponent<SfxSoundPlayer>()) player->PlaySound();
}

Task<> BaseSkill::LiveAndEnd() {
    co_await Delay(_lifeTime);
    SetDestroy();
}

void BaseSkill::SetDestroy() {
    TriggerEvent(skill_events::OnSkillEnd{});
    // Hiding comes last, as it ends the tasks bound to the enabled state, and LiveAndEnd may be
    // running in one of them.
    Object().Hide();
}

}  // namespace lf
