#pragma once

#include <deque>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world_visual.h"

namespace lf {

class ParticleEffect;

// Effects that are set off at a place and forgotten: sparks, puffs. They need no object of their own and end with the
// scene. When too many show at once, the oldest go.
class EffectBursts : public WorldVisual {
public:
    static void Play(const ParticleEffect& effect, const Vec3& position, const Quat& rotation = NoRotation,
                     float scale = 1);

    void Draw(WorldCanvas& canvas) override;

private:
    struct Burst {
        const ParticleEffect* Effect;
        Vec3 Position;
        Quat Rotation;
        float Scale;
        double StartedAt;
        uint64_t Seed;
    };

    std::deque<Burst> _bursts;
};

}  // namespace lf
