/*
 * Makes the collider, animation, camera and battle field component types known to the registry it
 * is given.
 */
#include "engine/world/world_components.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_noise_shaker.h"
#include "engine/camera/timeline_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_registry.h"
#include "engine/world/figure.h"
#include "engine/world/floating_numbers.h"
#include "engine/world/health_bar.h"
#include "engine/world/particle_system.h"
#include "engine/world/scenery.h"
#include "engine/world/terrain.h"
#include "engine/world/world_renderer.h"
#include "engine/world/world_sprite.h"

namespace lf {

// Add takes the types as template arguments, so a further component joins by having its header
// included above and its class named in one of these lists.
void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<Collider, Animator>();
    registry.Add<CameraBrain, CameraNoiseShaker, VirtualCamera, TimelinePlayer>();
    registry.Add<WorldRenderer, Terrain, Scenery, Figure, WorldSprite, ParticleSystem, HealthBar, FloatingNumbers>();
}

}  // namespace lf
