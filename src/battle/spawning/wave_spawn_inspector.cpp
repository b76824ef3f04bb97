/*
 * Looks up the field's spawn objects once, at construction, and turns them into ground-plane
 * points on request: a random anchor of the chosen side with a random offset, or that side's boss
 * point as it stands.
 */
#include "battle/spawning/wave_spawn_inspector.h"

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "foundation/random_utils.h"

namespace lf {

WaveSpawnInspector::Side::Side(const SceneObject& root)
    : Anchors(root.Require("Monsters").Children()),
      BossSpawnPoint(&root.Require("Boss")),
      PlayerDashPoint(&root.Require("Dash")) {}

// Front has to stay ahead of Back, because SideOf uses the enum's value, 0 or 1, as the index.
WaveSpawnInspector::WaveSpawnInspector(const Props& props)
    : _sides{Side(Object().Require("Front")), Side(Object().Require("Back"))},
      _playerSpawnPointWhenBossWave(Object().Require("PlayerWhenBossWave")),
      _radius(props.value("radius", 0.0f)) {}

Vec2 WaveSpawnInspector::GetSpawnPoint(ESpawnPointType type) const {
    return GetRandomSpawnPoint(VectorUtils::XZ(RandomUtils::RandomElement(SideOf(type).Anchors)->Position()));
}

Vec2 WaveSpawnInspector::GetRandomSpawnPoint(Vec2 center) const {
    // Drawing the distance evenly, not by area, gathers points towards the centre.
    const float distance = Random::Range(0.0f, _radius);
    const float angle = glm::radians(Random::Range(0.0f, 360.0f));
    return center + Vec2(std::cos(angle), std::sin(angle)) * distance;
}

Vec2 WaveSpawnInspector::GetBossSpawnPoint(ESpawnPointType type) const {
    return VectorUtils::XZ(SideOf(type).BossSpawnPoint->Position());
}

}  // namespace lf
