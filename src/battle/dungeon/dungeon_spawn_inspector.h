#pragma once

#include <vector>

#include "battle/spawning/spawn_inspector.h"
#include "engine/scene/scene_object.h"

namespace lf {

// The spawn points of an arena: its children "Boss" and "PlayerWhenBossWave", and those under "SpawnPoints" for
// ordinary monsters.
class DungeonSpawnInspector : public Component, public ISpawnInspector {
public:
    DungeonSpawnInspector() { GetPoints(); }

    const SceneObject& BossSpawnPoint() const { return Object().Require("Boss"); }
    const SceneObject& PlayerSpawnPointWhenBossWave() const override { return Object().Require("PlayerWhenBossWave"); }
    const std::vector<SceneObject*>& MonsterSpawnPositionList() const { return _monsterSpawnPositionList; }

    // Reads the list anew.
    void GetPoints() { _monsterSpawnPositionList = Object().Require("SpawnPoints").Children(); }

private:
    std::vector<SceneObject*> _monsterSpawnPositionList;
};

}  // namespace lf
