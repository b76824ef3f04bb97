#pragma once

#include <string>

#include "app/resources/addressable_instance.h"
#include "engine/scene/singleton.h"

namespace lf {

// Marks the object under which a scene's terrain and boundary stand.
class MapSpawnPoint : public Component {};

// Dresses the field for the stage or dungeon that starts, by swapping in the terrain and the boundary that its row
// names.
class TerrainSystem : public Singleton<TerrainSystem> {
public:
    Task<> LoadResources(int key, bool isDungeon);
    // Ends when both models have been loaded.
    Task<> WaitForLoad() const;

private:
    // One of the two models of the field.
    struct Model {
        std::string Name;
        AddressableInstance Instance;
        Ref<SceneObject> Placed;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dress(int key, bool isDungeon);
    Task<> LoadTerrain(std::string name);
    Task<> LoadBoundary(std::string name);

    Ref<MapSpawnPoint> _mapSpawnPoint;
    Model _terrain;
    Model _boundary;
    Task<> _loading;
};

}  // namespace lf
