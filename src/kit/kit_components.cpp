/*
 * Hands the kit's component types to the registry in one call, grouped by levels and pools,
 * characters, damage, weapons and brains.
 */
#include "kit/kit_components.h"

#include "engine/scene/component_registry.h"
#include "kit/brains/ai_brain.h"
#include "kit/brains/stock_pieces.h"
#include "kit/characters/character_controller.h"
#include "kit/characters/character_movement.h"
#include "kit/characters/character_orientation.h"
#include "kit/characters/dash_bar.h"
#include "kit/damage/damage_on_touch.h"
#include "kit/damage/floating_text_spawner.h"
#include "kit/damage/health.h"
#include "kit/damage/skill_damage.h"
#include "kit/feedbacks.h"
#include "kit/level_manager.h"
#include "kit/pools/poolable_object.h"
#include "kit/weapons/character_handle_weapon.h"
#include "kit/weapons/melee_weapon.h"
#include "kit/weapons/projectile_weapon.h"
#include "kit/weapons/weapon_projectile.h"

namespace lf {

// Character comes in through level_manager.h and FloatingTextImageUpdater through
// floating_text_spawner.h, so dropping either include also takes away a type named here. For the
// pools only the concrete poolers are listed, not ObjectPooler, which holds their common code.
void RegisterKitComponents(ComponentRegistry& registry) {
    registry.Add<LevelManager, Feedbacks, PoolableObject, SimpleObjectPooler, MultipleObjectPooler>();
    registry.Add<Character, CharacterController, CharacterMovement, CharacterOrientation, DashBar>();
    registry.Add<Health, DamageOnTouch, SkillDamage, FloatingTextSpawner, FloatingTextImageUpdater>();
    registry.Add<CharacterHandleWeapon, MeleeWeapon, ProjectileWeapon, WeaponProjectile>();
    registry.Add<AIBrain, AIActionShoot, AIActionTargetPlayer, AIDecisionDistanceToTarget, AIDecisionTargetIsAlive,
                 AIDecisionTimeInState, AIDecisionAnimatorBool>();
}

}  // namespace lf
