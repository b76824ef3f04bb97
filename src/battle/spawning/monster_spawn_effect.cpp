/*
 * Plays a ground burst for each ordinary monster that is announced while this component is
 * enabled.
 */
#include "battle/spawning/monster_spawn_effect.h"

#include "contracts/spawner_events.h"
#include "engine/world/effect_bursts.h"
#include "engine/world/particle_effect.h"

namespace lf {

MonsterSpawnEffect::MonsterSpawnEffect(const Props& props) : _effect(ParticleEffect::Named(props.at("effect"))) {}

void MonsterSpawnEffect::OnEnable() {
    WhileEnabled().Listen<spawner_events::OnMonsterSpawned>([this](const spawner_events::OnMonsterSpawned& monster) {
        // The height is dropped: a monster at (3, 2, 5) gets its burst at (3, 0, 5).
        if (!monster.IsBoss) EffectBursts::Play(_effect, {monster.MonsterPosition.x, 0, monster.MonsterPosition.z});
    });
}

}  // namespace lf
