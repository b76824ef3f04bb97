#pragma once

#include "engine/scene/scene_object.h"
#include "engine/world/particle_system.h"

namespace lf {

// Plays the particles on its object when a boss enters the field.
class BossSpawnEffects : public Component {
public:
    void PlayEffect() { Object().RequireComponent<ParticleSystem>().Play(); }

private:
    void OnEnable() override { PlayEffect(); }
};

}  // namespace lf
