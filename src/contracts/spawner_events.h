#pragma once

#include "engine/core/math.h"
#include "foundation/big_wrapper.h"

// ID is a monster's spawn id, unique within a scene; MobID is the key of its row.
namespace lf::spawner_events {

struct OnMonsterSpawned {
    int ID = 0;
    int MobID = 0;
    bool IsBoss = false;
    Vec3 MonsterPosition{0};
};

// Not raised for the monsters that are hidden when a fight is over.
struct OnMonsterDead {
    int ID = 0;
    int MobID = 0;
    bool IsBoss = false;
    Vec3 MonsterPosition{0};
};

struct OnBossHpChanged {
    BigWrapper CurrentHp;  // never below 0
    BigWrapper MaxHp;

    OnBossHpChanged(const BigWrapper& currentHp, BigWrapper maxHp)
        : CurrentHp(currentHp < 0 ? BigWrapper(0) : currentHp), MaxHp(std::move(maxHp)) {}
};

// A whole wave stands on the field.
struct OnAllMonsterSpawned {};

// The run is over: what the monsters dropped flies to the hero.
struct OnGetDroppedObject {};

}  // namespace lf::spawner_events
