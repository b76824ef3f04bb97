/*
 * Moves the object each frame by the sum of the walking velocity, which others write into
 * CurrentMovement, and a push that fades by itself. Every step goes through MovePosition, which
 * clamps to the map, and LateUpdate clamps again.
 */
#include "kit/characters/character_controller.h"

#include "engine/core/time.h"

namespace lf {
namespace {

constexpr float ImpactFalloff = 10;  // per second
constexpr float WeakestImpact = 0.05f;

}  // namespace

CharacterController::CharacterController(const Props& props)
    : MapSize(props.value("mapSize", Vec2(DefaultMapSide))), _body(Object().RequireComponent<Collider>()) {}

void CharacterController::Impact(const Vec3& direction, float force) {
    // A new push replaces the old one. Force 10 on mass 2 gives 5 units a second.
    _impact = Normalized(Vec3(direction.x, 0, direction.z)) * force / _body.Mass;
}

void CharacterController::MovePosition(const Vec3& position) {
    const Vec2 onMap = glm::clamp(VectorUtils::XZ(position), -MapSize / 2.0f, MapSize / 2.0f);
    Object().SetPosition(VectorUtils::X0Y(onMap, position.y));
}

// Leftover velocity would otherwise carry on when it is switched on again.
void CharacterController::OnEnable() { CurrentMovement = _impact = Vec3(0); }

void CharacterController::Update() {
    const Vec3 velocity = CurrentMovement + _impact;
    if (velocity == Vec3(0)) return;
    const float seconds = Time::DeltaTime();
    if (FreeMovement) MovePosition(Object().Position() + velocity * seconds);
    // The exponential makes the fading independent of the frame rate: after 0.1 s about 37% is
    // left. A tiny rest is cut to zero, or the early return above would hardly ever be reached.
    _impact = glm::length(_impact) < WeakestImpact ? Vec3(0) : _impact * std::exp(-ImpactFalloff * seconds);
}

// The crowd may just have pushed it over the edge.
void CharacterController::LateUpdate() {
    const Vec3 position = Object().Position();
    if (std::abs(position.x) > MapSize.x / 2 || std::abs(position.z) > MapSize.y / 2) MovePosition(position);
}

}  // namespace lf
