/*
 * Sets a pet down on the floor, hands its figure to the shadow and gives the character its brain
 * at the start. After that the physics step keeps its local height at 0.
 */
#include "battle/pets/pet_controller.h"

#include "battle/monsters/shadow_mesh_helper.h"
#include "engine/physics/physics_world.h"
#include "kit/brains/ai_brain.h"
#include "kit/characters/character.h"

namespace lf {
namespace {

constexpr float FarthestFloor = 100;

}  // namespace

void PetController::Init() {
    StickToFloor();
    auto* shadow = Object().GetComponentInChildren<ShadowMeshHelper>();
    if (shadow) shadow->SetSkin(Object().GetComponentInChildren<Figure>());
}

void PetController::SetAI() const {
    Object().RequireComponent<Character>().SetBrain(Object().Require<AIBrain>("PetBrain"));
}

void PetController::StickToFloor() const {
    const Vec3 position = Object().Position();
    // The ray starts at the pet itself and looks 100 units down; without ground there the height
    // becomes 0.
    const auto floor = PhysicsWorld::Current().Raycast(position, -Up, FarthestFloor, ELayer::Ground);
    Object().SetPosition({position.x, floor ? floor->Point.y : 0, position.z});
}

void PetController::FixedUpdate() { Object().LocalPosition.y = 0; }

}  // namespace lf
