/*
 * Turns monster rows into pooled objects and follows each from spawn to reported death.
 * LoadMonsters drops unneeded models and loads the rest through LoadAssetAndPooling and
 * RegisterMonster, which has to finish before Spawn asks for a model. Spawn numbers the monster
 * and watches its health; the watch only queues the death, and Update then forgets the monster and
 * sends the event. Until that update a dead monster is still in _monsters but no longer in
 * _deathWatches.
 */
#include "battle/spawning/spawner_system.h"

#include <set>

#include "battle/monsters/monster_controller.h"
#include "battle/spawning/monster_mulitple_pooller.h"
#include "battle/spawning/spawn_inspector.h"
#include "data/tables/database_manager.h"
#include "data/tables/stage_tables.h"
#include "kit/damage/health.h"
#include "kit/level_manager.h"

namespace lf {
namespace {

constexpr int PoolSize = 30;
constexpr int HiddenPhysicsSteps = 5;
constexpr char NoModel[] = "0";

Task<> ShowAfterTeleport(Ref<SceneObject> object) {
    for (int step = 0; step < HiddenPhysicsSteps; ++step) co_await NextStep(EFrameStep::FixedUpdate);
    // The object may be destroyed during the wait, hence the Ref and this check.
    if (object) object->Show();
}

}  // namespace

void SpawnerSystem::Awake() {
    const SceneObject* spawnPoints = Scenes::FindWithTag(ISpawnInspector::Tag);
    if (!spawnPoints) throw std::logic_error("The scene " + Scenes::ActiveName() + " has no spawn points");
    _waveSpawnInspector = &spawnPoints->RequireComponent<ISpawnInspector>();
    _monsterPool = Scenes::FindFirst<MonsterMulitplePooller>();
}

void SpawnerSystem::OnDisable() {
    for (auto& [id, model] : _monsterPoolDictionary) model.Dispose();
    _monsterPoolDictionary.clear();
    ForgetMonsters();
}

int SpawnerSystem::Spawn(const Vec3& position, int mobID, bool isBoss) {
    const MonsterDataField& row = Row<MonsterDataTable>(mobID);
    SceneObject* object = MonsterPool().GetPooledGameObjectOfType(row.ResourceId);
    if (!object) throw std::logic_error("The model " + row.ResourceId + " has not been loaded");

    // Ids go on rising after DisposeAll, so an object reused from the pool gets a new number.
    const int id = ++_id;
    auto& monster = object->RequireComponent<MonsterController>();
    object->SetPosition(position);
    object->SetRotation(NoRotation);
    monster.Init(id, mobID, row, isBoss);
    monster.SetInitialPosition(position);
    object->Show();

    _deathWatches[id] = monster.GetHealth().OnDeath.Subscribe([=, this] {
        // The captured values are those of the spawn, but the position is read at the moment of
        // death.
        _deaths.push_back({id, mobID, isBoss, object->Position()});
        _deathWatches.erase(id);
    });
    _monsters[id] = &monster;
    // A reused object may still be listed from an earlier spawn and is not listed twice.
    if (std::ranges::find(_observeTargets, object) == _observeTargets.end()) _observeTargets.push_back(object);
    TriggerEvent(OnMonsterSpawned{id, mobID, isBoss, object->Position()});
    return id;
}

void SpawnerSystem::Update() {
    while (!_deaths.empty()) {
        // Copied and popped before the event goes out, so a listener may call DisposeAll, which
        // clears the queue, without disturbing this loop.
        const OnMonsterDead death = _deaths.front();
        _deaths.pop_front();
        _monsters.erase(death.ID);
        TriggerEvent(death);
    }
}

void SpawnerSystem::Despawn(int id) {
    // The watch, not _monsters, tells who is alive: a monster whose death is still queued is not
    // killed again, and an unknown id does nothing.
    if (_deathWatches.contains(id)) _monsters.at(id)->GetHealth().Kill();
}

void SpawnerSystem::DisposeAll() {
    // The watches go before the hiding, so nothing that hiding sets off can be queued as a death.
    // Deaths still waiting are dropped unreported.
    ForgetMonsters();
    for (SceneObject* object : std::exchange(_observeTargets, {})) object->Hide();
}

void SpawnerSystem::ForgetMonsters() {
    _deathWatches.clear();
    _deaths.clear();
    _monsters.clear();
}

Task<> SpawnerSystem::LoadMonsters(std::vector<int> mobIDs) {
    std::vector<std::string> ids;
    for (const int mobID : mobIDs) {
        if (const auto* row = FindRow<MonsterDataTable>(mobID)) ids.push_back(row->ResourceId);
    }
    // This method is no coroutine, so the old models are let go at the call itself, before the
    // returned task is awaited.
    ReleaseModelsOtherThan(ids);
    return LoadAssetAndPooling(std::move(ids));
}

// Or a scene in which the stages are climbed would keep a full pool of every monster met since it was opened.
void SpawnerSystem::ReleaseModelsOtherThan(const std::vector<std::string>& ids) {
    for (auto model = _monsterPoolDictionary.begin(); model != _monsterPoolDictionary.end();) {
        // RemovePool is asked only about models that are not wanted. If it refuses, the entry
        // stays and is tried again at the next LoadMonsters.
        if (std::ranges::find(ids, model->first) != ids.end() || !MonsterPool().RemovePool(*model->second)) {
            ++model;
            continue;
        }
        model->second.Dispose();
        model = _monsterPoolDictionary.erase(model);
    }
    // Objects destroyed by now must leave the list, or DisposeAll would call Hide on them.
    std::erase_if(_observeTargets, [](const SceneObject* object) { return object->IsDestroyed(); });
}

Task<> SpawnerSystem::LoadAssetAndPooling(std::vector<std::string> ids) {
    std::vector<Task<>> loads;
    // The set drops repeats: three rows with the models A, B and A start two loads.
    for (const std::string& id : std::set(ids.begin(), ids.end())) loads.push_back(RegisterMonster(id));
    co_await WhenAll(std::move(loads));
    MonsterPool().FillObjectPool();
}

Task<> SpawnerSystem::RegisterMonster(std::string id) {
    if (id == NoModel || _monsterPoolDictionary.contains(id)) co_return;
    AddressableInstance<ObjectTemplate> model = co_await AddressableInstance<ObjectTemplate>::Create(id);
    if (_monsterPoolDictionary.try_emplace(id, model).second) {
        MonsterPool().AddPool(*model, PoolSize);
    } else {
        // Loaded twice at once: the entry made first is the one kept.
        model.Dispose();
    }
}

Task<> SpawnerSystem::WaitForLoad() const {
    return WaitUntil([this] { return !MonsterPool().Pool().empty(); });
}

void SpawnerSystem::MoveToStartWhenBossWave(Character& hero) {
    const SceneObject& point = _waveSpawnInspector->PlayerSpawnPointWhenBossWave();
    Teleport(hero.Object(), point.Position(), point.Rotation());
    if (SceneObject* model = hero.Model()) model->SetRotation(point.Rotation());
}

void SpawnerSystem::MoveToInitialPosition(Character& character) {
    const Vec3& start = LevelManager::Instance().InitialSpawnPoint().LocalPosition;
    SceneObject& object = character.Object();
    Teleport(object, start, Object().Rotation());
    // A character under a parent takes the point as its own offset.
    if (object.LocalPosition != start) object.LocalPosition = start;
}

void SpawnerSystem::Teleport(SceneObject& object, const Vec3& position, const Quat& rotation) {
    object.Hide();
    object.SetPosition(position);
    object.SetRotation(rotation);
    // Run on the spawner's life, since the moved object is itself hidden during the wait.
    Life().Run(ShowAfterTeleport(object));
}

}  // namespace lf
