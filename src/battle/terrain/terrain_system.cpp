#include "battle/terrain/terrain_system.h"

#include "battle/dungeon/dungeon_system.h"
#include "contracts/dungeon_events.h"
#include "contracts/presenter_events.h"
#include "contracts/stage_events.h"
#include "data/tables/database_manager.h"
#include "data/tables/dungeon_tables.h"
#include "data/tables/stage_tables.h"
#include "engine/world/terrain.h"

namespace lf {
namespace {

// Puts `next` where `placed` stood, and remembers it in its place.
void Replace(Ref<SceneObject>& placed, SceneObject& next) {
    if (placed) {
        next.LocalPosition = placed->LocalPosition;
        next.LocalRotation = placed->LocalRotation;
        next.LocalScale = placed->LocalScale;
        placed->Destroy();
    }
    placed = next;
}

// The new model is held before the old is let go, so that one kept across the change is not loaded again.
void Hold(AddressableInstance<ObjectTemplate>& held, const AddressableInstance<ObjectTemplate>& next) {
    held.Dispose();
    held = next;
}

}  // namespace

void TerrainSystem::Awake() {
    _mapSpawnPoint = Scenes::FindFirst<MapSpawnPoint>();
    const SceneObject& map = _mapSpawnPoint->Object();
    if (auto* terrain = map.GetComponentInChildren<Terrain>()) _terrain = terrain->Object();

    const auto objects = map.Subtree();
    const auto boundary =
        std::ranges::find_if(objects, [](auto* object) { return object->Name().contains("Boundary"); });
    if (boundary != objects.end()) _boundary = *boundary;
}

void TerrainSystem::OnEnable() {
    using namespace dungeon_events;
    using namespace stage_events;
    WhileEnabled().Listen<OnStageChanged>([this](const OnStageChanged& stage) { Dress(stage.StageKey, false); });
    WhileEnabled().Listen<OnStartedDungeon>([this](const OnStartedDungeon& run) { Dress(run.DungeonKey, true); });
    // A run starts only when the loading screen has gone, and that waits for the terrain.
    WhileEnabled().Listen<presenter_events::OnAfterPresenterInitialized>([this] {
        if (const auto* dungeon = DungeonSystem::TryGetInstance()) Dress(dungeon->CurrentDungeon().Key, true);
    });
}

void TerrainSystem::OnDisable() {
    _loading.Cancel();
    _terrainInstance.Dispose();
    _boundaryInstance.Dispose();
}

// A newer request cancels the older, so that the field cannot end up with the models of a stage that was left.
void TerrainSystem::Dress(int key, bool isDungeon) { _loading = LoadResources(key, isDungeon).Logged(); }

Task<> TerrainSystem::LoadResources(int key, bool isDungeon) {
    const auto namesOf = [](const auto& row) { return std::pair(row.TurrainName, row.BoundaryName); };
    const auto [terrain, boundary] =
        isDungeon ? namesOf(Row<DungeonDataTable>(key)) : namesOf(Row<StageDataTable>(key));
    co_await LoadTerrain(terrain);
    co_await LoadBoundary(boundary);
}

Task<> TerrainSystem::WaitForLoad() const {
    return WaitUntil([this] { return !_terrainInstance.IsEmpty() && !_boundaryInstance.IsEmpty(); });
}

Task<> TerrainSystem::LoadTerrain(std::string name) {
    if (name == _currentTerrainName) co_return;
    Hold(_terrainInstance, co_await AddressableInstance<ObjectTemplate>::Create(name));
    _currentTerrainName = name;
    if (!_terrainInstance->HasComponent(TypeName<Terrain>())) co_return;

    Replace(_terrain, _terrainInstance->Instantiate(&_mapSpawnPoint->Object()));
    _terrain->LocalPosition = Vec3(0);
}

Task<> TerrainSystem::LoadBoundary(std::string name) {
    if (name == _currentBoundaryName) co_return;
    Hold(_boundaryInstance, co_await AddressableInstance<ObjectTemplate>::Create(name));
    _currentBoundaryName = name;
    Replace(_boundary, _boundaryInstance->Instantiate(&_mapSpawnPoint->Object()));
}

}  // namespace lf
