/*
 * Hands the battle's actor component types to a ComponentRegistry as template arguments, grouped
 * by the kind of actor or job they belong to. The function keeps no state and makes no component
 * itself; all it changes is the registry passed in.
 */
#include "battle/actor_components.h"

#include "battle/ai/ai_action_animation_runner.h"
#include "battle/ai/ai_action_attack_sequnce.h"
#include "battle/ai/ai_action_change_target.h"
#include "battle/ai/facing_actions.h"
#include "battle/damage/character_skill_damage_trigger.h"
#include "battle/damage/damage_updater.h"
#include "battle/damage/delay_skill_damage_on_touch.h"
#include "battle/damage/projectile.h"
#include "battle/damage/weapon_damage_share.h"
#include "battle/hero/character_collision.h"
#include "battle/hero/character_player_ai_dash.h"
#include "battle/hero/character_player_animation_event_listener.h"
#include "battle/hero/character_player_avatar.h"
#include "battle/hero/character_player_dash.h"
#include "battle/hero/character_player_stat.h"
#include "battle/hero/character_player_stat_updater.h"
#include "battle/hero/character_player_switch_type.h"
#include "battle/hero/character_player_wing.h"
#include "battle/hero/character_restricter.h"
#include "battle/hero/character_teleporters.h"
#include "battle/hero/fighter.h"
#include "battle/hero/state_behaviours.h"
#include "battle/hero/weapon_auto_aim.h"
#include "battle/monsters/ai_brain_monster.h"
#include "battle/monsters/boss_spawn_effects.h"
#include "battle/monsters/character_boss_skill.h"
#include "battle/monsters/dissolve_animation.h"
#include "battle/monsters/monster_controller.h"
#include "battle/monsters/shadow_mesh_helper.h"
#include "battle/pets/ai_action_follow_target.h"
#include "battle/pets/pet_controller.h"
#include "battle/pets/set_offset.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterActorComponents(ComponentRegistry& registry) {
    registry.Add<CharacterPlayerStat, CharacterPlayerStatUpdater, CharacterPlayerSwitchType,
                 CharacterPlayerAnimationEventListener, CharacterPlayerAvatar, CharacterPlayerWing>();
    registry.Add<CharacterPlayerDash, CharacterPlayerAIDash, CharacterCollision, CharacterPlayerTeleporter,
                 CharacterTeleporter, CharacterRestricter>();
    registry.Add<SetBoolBehaviour, SetSkillEventBehaviour, WeaponAutoAim, Fighter>();
    registry.Add<MonsterController, AIBrainMonster, DissolveAnimation, ShadowMeshHelper>();
    // AIActionAttackSequnce looks for CharacterBossSkill on its owner and calls UseSkill on it, so
    // the brain action in the last group depends on this component for its special attacks.
    registry.Add<CharacterBossSkill, CharacterBossAnimationEventListener, BossSpawnEffects>();
    registry.Add<PetController, AIActionFollowTarget, SetOffset>();
    registry.Add<DamageUpdater, DelaySkillDamageOnTouch, CharacterSkillDamageTrigger, WeaponDamageShare, Projectile>();
    // AIWalkingAction is absent because its constructor is protected: it serves only as the base
    // of AIActionMoveToTargetWithState and AIActionMovePatrolRandom. The props differ in what they
    // must hold. AIActionChangeTarget reads "targets" with at(), which throws when the key is
    // missing, while AIActionLookAtTarget and the two walking actions have a default for each of
    // their settings.
    registry.Add<AIActionChangeTarget, AIActionLookAtTarget, AIActionForceLockAtTarget, AIActionMoveToTargetWithState,
                 AIActionMovePatrolRandom, AIActionAnimationRunner, AIActionAttackSequnce>();
}

}  // namespace lf
