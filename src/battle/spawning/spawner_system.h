#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "app/resources/addressable_instance.h"
#include "contracts/spawner_events.h"
#include "engine/scene/singleton.h"

namespace lf {

class Character;
class ISpawnInspector;
class MonsterController;
class MonsterMulitplePooller;

// Owns the monsters of a battle scene: loads their models into pools, places and numbers them, reports their deaths and
// hides them all when a fight is over. It also moves characters to the scene's fixed points.
class SpawnerSystem : public Singleton<SpawnerSystem> {
public:
    using OnMonsterSpawned = spawner_events::OnMonsterSpawned;
    using OnMonsterDead = spawner_events::OnMonsterDead;
    using OnBossHpChanged = spawner_events::OnBossHpChanged;
    using OnAllMonsterSpawned = spawner_events::OnAllMonsterSpawned;
    using OnGetDroppedObject = spawner_events::OnGetDroppedObject;

    // The living monsters by spawn id.
    const std::map<int, MonsterController*>& Monsters() const { return _monsters; }
    MonsterMulitplePooller& MonsterPool() const { return *_monsterPool; }

    // The monster's model must have been loaded. Returns its spawn id.
    int Spawn(const Vec3& position, int mobID, bool isBoss);
    int Spawn(const SceneObject& anchor, int mobID, bool isBoss) { return Spawn(anchor.Position(), mobID, isBoss); }
    // Kills a living monster.
    void Despawn(int id);
    // Hides every monster; none of them is reported dead.
    void DisposeAll();

    // Loads the models at these addresses, each once a scene, and fills their pools.
    Task<> LoadAssetAndPooling(std::vector<std::string> ids);
    // The same for the models of these monster rows, letting go of the models of earlier fights that are not among
    // them. A key without a row is passed over.
    Task<> LoadMonsters(std::vector<int> mobIDs);
    Task<> RegisterMonster(std::string id);
    // Ends when there is a pool.
    Task<> WaitForLoad() const;

    // Both hide the character for five physics steps, so that nothing sweeps along with it.
    void MoveToStartWhenBossWave(Character& hero);
    void MoveToInitialPosition(Character& character);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void ForgetMonsters();
    void ReleaseModelsOtherThan(const std::vector<std::string>& ids);
    void Teleport(SceneObject& object, const Vec3& position, const Quat& rotation);

    ISpawnInspector* _waveSpawnInspector = nullptr;
    Ref<MonsterMulitplePooller> _monsterPool;
    std::map<std::string, AddressableInstance<ObjectTemplate>> _monsterPoolDictionary;
    int _id = 0;  // the last spawn id given out

    std::map<int, MonsterController*> _monsters;
    std::map<int, Subscription> _deathWatches;
    // Deaths are reported at the next update, not in the middle of the blow that dealt them.
    std::deque<OnMonsterDead> _deaths;
    // All that was placed since DisposeAll, the dying included.
    std::vector<SceneObject*> _observeTargets;
};

}  // namespace lf
