/*
 * Freezes the hero when a skill starts and frees him when it ends. Hold stops his movement,
 * turning, dashing and current brain state; Release waits for cutscenes, undoes the hold and emits
 * OnReleased. LateProcessAbility is the second way out, for a hero left locked or frozen when no
 * skill animation is playing.
 */
#include "battle/skills/character_player_skill.h"

#include "battle/cutscene/cutscene_system.h"
#include "battle/hero/character_player_ai_dash.h"
#include "battle/skills/skill_mulitple_pooller.h"
#include "engine/scene/scenes.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character_movement.h"
#include "kit/characters/character_orientation.h"

namespace lf {

// For life: hiding him for a stage change ends the animation, and that end must be heard.
void CharacterPlayerSkill::Awake() {
    Life().Listen<OnSkillStart>([this] { Hold(); });
    // BaseSkill::SetDestroy sends this event too, so the end of an effect also runs Release.
    Life().Listen<OnSkillEnd>([this] { Life().Run(Release()); });
}

void CharacterPlayerSkill::Initialization() { _skillPooler = Scenes::FindFirst<SkillMulitplePooller>(); }

void CharacterPlayerSkill::SetCanDash(bool canDash) const {
    Object().RequireComponent<CharacterPlayerAIDash>().SetCanDashState(canDash);
}

void CharacterPlayerSkill::LateProcessAbility() {
    if (IsCasting()) return;
    // An animation that was cut short never reached the event that unlocks.
    if (LockSkill.Value()) LockSkill.Set(false);
    // Only a hero still frozen without an animation has his brain reset; otherwise the brain is
    // left alone.
    if (Owner().Condition() != ECharacterCondition::Frozen) return;
    UnFreeze();
    Owner().Brain()->ResetBrain();
}

void CharacterPlayerSkill::Hold() {
    Owner().Freeze();
    Object().RequireComponent<CharacterMovement>().SetMovement(Vec2(0));
    Object().RequireComponent<CharacterOrientation>().SetEnabled(false);
    SetCanDash(false);
    Owner().Brain()->ExitCurrentState();
}

Task<> CharacterPlayerSkill::Release() {
    // The dash and OnReleased wait for the cutscene as well.
    co_await WaitUntil([] { return !CutsceneSystem::IsAnyPlaying(); });
    UnFreeze();
    SetCanDash(true);
    OnReleased.Emit();
}

void CharacterPlayerSkill::UnFreeze() {
    Owner().UnFreeze();
    Object().RequireComponent<CharacterOrientation>().SetEnabled(true);
}

}  // namespace lf
