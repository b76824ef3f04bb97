/*
 * Adds the component types of the battle field to the registry it is given, one call for each
 * group: stage, spawning, cameras, dungeon scenery and dungeon rules.
 */
#include "battle/field_components.h"

#include "battle/camera/camera_controller.h"
#include "battle/camera/camera_shaker.h"
#include "battle/camera/character_player_camera.h"
#include "battle/camera/cutscene_camera.h"
#include "battle/camera/look_at_camera.h"
#include "battle/cutscene/boss_spanw_point.h"
#include "battle/dungeon/dungeon_controllers.h"
#include "battle/dungeon/dungeon_drop.h"
#include "battle/dungeon/dungeon_spawn_inspector.h"
#include "battle/spawning/monster_mulitple_pooller.h"
#include "battle/spawning/monster_spawn_effect.h"
#include "battle/spawning/monster_spawn_point.h"
#include "battle/spawning/wave_spawn_inspector.h"
#include "battle/stage/stage_controller.h"
#include "battle/terrain/terrain_system.h"
#include "engine/scene/component_registry.h"

namespace lf {

void RegisterFieldComponents(ComponentRegistry& registry) {
    registry.Add<MapSpawnPoint, StageController, BossSpanwPoint>();
    registry.Add<MonsterMulitplePooller, MonsterSpawnEffect, MonsterSpawnPoint, WaveSpawnInspector>();
    registry.Add<CameraController, CameraShaker, CharacterPlayerCamera, CutsceneCamera, LookAtCamera>();
    // The two drops are added under their own types; DungeonDrop::DropFromPoolOf still finds
    // either through their base class.
    registry.Add<DungeonSpawnInspector, DropCoin, DropStone>();
    // DungeonSystem asks the tagged object only for an IDungeonSystemController, so whichever of
    // these six sits on it sets the rules of the scene. Pet adds nothing to Holy but is a type of
    // its own, and so needs its own entry.
    registry.Add<DungeonSystemController_Gold, DungeonSystemController_Enchant, DungeonSystemController_Holy,
                 DungeonSystemController_Pet, DungeonSystemController_Magic, DungeonSystemController_Advancement>();
}

}  // namespace lf
