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
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Dress(int key, bool isDungeon);
    Task<> LoadTerrain(std::string name);
    Task<> LoadBoundary(std::string name);

    Ref<MapSpawnPoint> _mapSpawnPoint;
    // The placed copies in use, the handles of their loaded models, and the address keys they were loaded by.
    Ref<SceneObject> _terrain;
    Ref<SceneObject> _boundary;
    AddressableInstance<ObjectTemplate> _terrainInstance;
    AddressableInstance<ObjectTemplate> _boundaryInstance;
    std::string _currentTerrainName;
    std::string _currentBoundaryName;
    Task<> _loading;
};

}  // namespace lf
