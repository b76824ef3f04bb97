#pragma once

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

class ParticleEffect;

// Sets off its "effect" under every ordinary monster that appears. Bosses have entrances of their own.
class MonsterSpawnEffect : public Component {
public:
    explicit MonsterSpawnEffect(const Props& props);

private:
    void OnEnable() override;

    const ParticleEffect& _effect;
};

}  // namespace lf
