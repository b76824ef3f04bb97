#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/world_visual.h"

namespace lf {

class ParticleEffect;

// Shows the ParticleEffect named by "effect" at its object, moving, turning and scaling with it. It starts when it is
// enabled, unless "playOnEnable" is false. (Particles on the screen's layouts are the canvas's.)
class ParticleSystem : public WorldVisual {
public:
    explicit ParticleSystem(const Props& props);

    // From the beginning.
    void Play();
    // No more particles are born; those in flight finish.
    void Stop();
    bool IsPlaying() const;

    void Draw(WorldCanvas& canvas) override;

private:
    void OnShown() override;
    float Age() const;

    const ParticleEffect& _effect;
    bool _playOnEnable;
    std::optional<double> _startedAt;
    float _stoppedAt = 0;
    uint64_t _seed = 0;

    Vec3 _drawnPosition{0};
    float _drawnAge = 0;
    Vec3 _velocity{0};
};

}  // namespace lf
