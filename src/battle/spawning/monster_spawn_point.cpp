/*
 * Hands out children's places through one index shared by all markers, so asking one marker moves
 * the others on too.
 */
#include "battle/spawning/monster_spawn_point.h"

#include "engine/scene/scene_object.h"

namespace lf {
namespace {

struct SharedCursor {
    int Index = 0;
};

}  // namespace

std::vector<SceneObject*> MonsterSpawnPoint::GetPoints() const { return Object().Children(); }

Vec3 MonsterSpawnPoint::SetMonsterPosition() const {
    int& index = PerRun<SharedCursor>().Index;
    // The index may come from a marker with more children: at 4, a marker with 3 starts again at
    // its first. At least one child is needed.
    if (index >= Object().ChildCount()) index = 0;
    return Object().Child(index++).LocalPosition;
}

void MonsterSpawnPoint::ResetIndex() { PerRun<SharedCursor>().Index = 0; }

}  // namespace lf
