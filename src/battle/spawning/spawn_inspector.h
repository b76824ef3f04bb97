#pragma once

namespace lf {

class SceneObject;

// What the spawner needs of a scene's spawn points. It finds them on the object with this tag.
class ISpawnInspector {
public:
    static constexpr char Tag[] = "SpawnInspector";

    virtual ~ISpawnInspector() = default;

    // Where the hero watches a boss's entrance from.
    virtual const SceneObject& PlayerSpawnPointWhenBossWave() const = 0;
};

}  // namespace lf
