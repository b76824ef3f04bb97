#pragma once

#include <array>
#include <vector>

#include "battle/spawning/spawn_inspector.h"
#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

enum class ESpawnPointType { Front = 0, Back = 1 };

// The spawn points of a field whose waves come from two sides. Its children "Front" and "Back" each hold the anchors
// of ordinary monsters under "Monsters", a "Boss" point and the hero's "Dash" point. Points are (x, z).
class WaveSpawnInspector : public Component, public ISpawnInspector {
public:
    explicit WaveSpawnInspector(const Props& props);

    // Within the radius of one of the side's anchors.
    Vec2 GetSpawnPoint(ESpawnPointType type) const;
    Vec2 GetRandomSpawnPoint(Vec2 center) const;
    Vec2 GetBossSpawnPoint(ESpawnPointType type) const;
    const SceneObject& GetPlayerDashPoint(ESpawnPointType type) const { return *SideOf(type).PlayerDashPoint; }
    const SceneObject& PlayerSpawnPointWhenBossWave() const override { return _playerSpawnPointWhenBossWave; }

private:
    struct Side {
        explicit Side(const SceneObject& root);

        std::vector<SceneObject*> Anchors;
        const SceneObject* BossSpawnPoint;
        const SceneObject* PlayerDashPoint;
    };

    const Side& SideOf(ESpawnPointType type) const { return _sides.at(static_cast<size_t>(type)); }

    std::array<Side, 2> _sides;
    const SceneObject& _playerSpawnPointWhenBossWave;
    float _radius;
};

}  // namespace lf
