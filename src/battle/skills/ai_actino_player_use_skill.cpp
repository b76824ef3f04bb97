/*
 * Carries a skill request from the event to the cast and then back to the fight. A request waits
 * for a living target and checks the range; then it either delays the skill's timer or takes an
 * effect from the pool, starts the cooldown, aims the effect and triggers the animation. When the
 * ability reports its release, shooting and targeting are put in order and the brain returns to
 * the fight state.
 */
#include "battle/skills/ai_actino_player_use_skill.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "battle/ai/ai_action_change_target.h"
#include "battle/skills/base_skill.h"
#include "battle/skills/character_player_skill.h"
#include "battle/skills/skill_mulitple_pooller.h"
#include "growth/skills/skill_system.h"
#include "kit/brains/ai_brain.h"
#include "kit/brains/stock_pieces.h"

namespace lf {
namespace {

constexpr int FightState = 2;
constexpr AnimatorId SkillStepLevelParameter = "SkillStepLevel";

}  // namespace

void AIActinoPlayerUseSkill::Initialization() {
    _ability = &Owner().Object().RequireComponent<CharacterPlayerSkill>();
    Life().Observe(_ability->OnReleased, [this] { ResumeFight(); });
}

void AIActinoPlayerUseSkill::OnEnable() {
    using Request = SkillSystem::OnRequestUseSkill;
    // Listening stops with a disable, but the request runs for the component's life, so one that
    // is already waiting goes on once the hero is active again.
    WhileEnabled().Listen<Request>([this](const Request& request) { Life().Run(UseSkill(request.SkillID)); });
}

Task<> AIActinoPlayerUseSkill::UseSkill(int skillID) {
    // Asked before and after the wait, because the skill's state can change meanwhile. An unknown
    // skill and one that cannot start its cooldown both give null.
    const auto readySkill = [skillID] {
        CharacterSkill* skill = SkillSystem::Instance().GetSkill(skillID);
        return skill && skill->CanStartCoolTime() ? skill : nullptr;
    };
    if (_ability->LockSkill.Value() || !readySkill()) co_return;
    co_await WaitUntil([this] { return HasTargetToCastAt(); });

    // Another request for the same skill may have waited with this one, and been first.
    CharacterSkill* skill = readySkill();
    if (!skill || !skill->GradeStep()) co_return;

    const float distance = glm::distance(Object().Position(), Brain().Target()->Position());
    // With a range of 5, a target exactly 5 away is cast at; one at 5.1 sets the flag and starts
    // no cooldown.
    _needToMoveTarget.Set(distance > static_cast<float>(skill->GradeStep()->AttackRange));
    _needToMoveTarget.Value() ? skill->DelayTimer() : Cast(*skill);
}

// The brain keeps a fallen monster as its target until it finds another; no skill is spent on that.
bool AIActinoPlayerUseSkill::HasTargetToCastAt() const {
    const bool isHeroAbout = IsActiveAndEnabled() && Owner().Condition() != ECharacterCondition::Dead;
    return isHeroAbout && Brain().HasLivingTarget();
}

void AIActinoPlayerUseSkill::Cast(CharacterSkill& skill) {
    // Fetched before the cooldown starts, so a missing effect does not cost the player the skill.
    BaseSkill* effect = LoadPooledAsset(skill);
    if (!effect) return;

    const auto type = static_cast<ESkillEffectType>(skill.Key());
    skill.StartCoolTime();
    if (!IsKnown(type)) throw std::out_of_range(fmt::format("Skill {} has no cast animation", skill.Key()));

    _ability->SetCanDash(false);
    effect->SetTarget(IsAnchoredOnCaster(type) ? *Owner().Model() : *Brain().Target());
    effect->SetCharacter(Owner());
    TriggerAnimationParameter(type, skill.GradeStep()->SkillStepLv);
    effect->StartEffect();
}

BaseSkill* AIActinoPlayerUseSkill::LoadPooledAsset(const CharacterSkill& skill) const {
    SkillMulitplePooller* pool = _ability->SkillPooler();
    const SceneObject* object = pool ? pool->GetPooledGameObjectOfType(skill.GradeStep()->SkillGradePrefab) : nullptr;
    if (!object) return nullptr;
    auto& effect = object->RequireComponent<BaseSkill>();
    effect.Init(skill);
    return &effect;
}

void AIActinoPlayerUseSkill::TriggerAnimationParameter(ESkillEffectType type, int skillStepLevel) const {
    Animator& animator = *Owner().GetAnimator();
    // The level goes in before the trigger, so that it is already there when the animator reacts.
    // A type with the value 7 fires "Skill7".
    animator.SetInteger(SkillStepLevelParameter, skillStepLevel);
    animator.SetTrigger(fmt::format("Skill{}", std::to_underlying(type)));
}

void AIActinoPlayerUseSkill::ResumeFight() const {
    // While the player steers, the brain is off; letting go of the stick restarts it.
    if (Owner().CharacterType == ECharacterType::Player) return;
    Object().RequireComponent<AIActionShoot>().ResetShooting();
    auto& targeting = Object().RequireComponent<AIActionChangeTarget>();
    if (!targeting.CheckIfTargetIsAlive()) targeting.DetectTarget();
    Brain().TransitionToState(FightState);
}

}  // namespace lf
