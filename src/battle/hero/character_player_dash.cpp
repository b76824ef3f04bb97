/*
 * Moves the character from where it stands to a destination over a set time, frame by frame.
 * DashStart records the path and takes free movement away, ProcessAbility advances along the path,
 * and DashStop gives control back and starts the cooldown. Death and disabling also go through
 * DashStop, so what the start changed is undone there too.
 */
#include "battle/hero/character_player_dash.h"

#include "engine/camera/camera_brain.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/core/time.h"
#include "kit/characters/character_controller.h"
#include "kit/characters/character_movement.h"
#include "kit/characters/dash_bar.h"
#include "kit/damage/health.h"

namespace lf {
namespace {

constexpr AnimatorId DashingParameter = "Dashing";
constexpr AnimatorId DashStartedParameter = "DashStarted";
constexpr std::array<AnimatorId, 3> DirectionParameters{"DashingDirectionX", "DashingDirectionY", "DashingDirectionZ"};

std::optional<Vec3> FloorUnderPointer() {
    if (!CameraBrain::HasInstance()) return {};
    const Vec2 pointer = Input::PointerPosition();
    const Projection projection(CameraBrain::Instance().View(), {Canvas::Width, Canvas::Height});
    // The vertical coordinate is flipped for the projection: on a canvas 100 high, a pointer at 30
    // becomes 70.
    return projection.FloorAt({pointer.x, Canvas::Height - pointer.y});
}

}  // namespace

CharacterPlayerDash::CharacterPlayerDash(const Props& props)
    : _dashMode(EnumProp(props, "mode", DashModes::FixedPosition)),
      _dashSpace(EnumProp(props, "space", DashSpaces::World)),
      _dashDirection(props.value("direction", Forward)),
      _dashDistance(props.value("distance", 10.0f)),
      _dashDuration(props.value("duration", 0.5f)),
      _dashCurve(props.value("curve", Curve({{0, 0}, {1, 1}}))),
      _cooldown(props.value("cooldown", 0.0f)),
      _invincibleWhileDashing(props.value("invincible", false)) {}

void CharacterPlayerDash::DashStart(const Vec3& dashDestination) {
    if (_dashing || !Time::HasReached(_readyAt)) return;
    _dashing = _dashStartedThisFrame = true;
    _dashTimer = 0;
    // The old position starts at the origin, so the first step is not measured from the previous
    // dash's path.
    _dashOrigin = _oldPosition = Object().Position();
    _dashDestination = dashDestination;

    Character& character = Owner();
    character.MovementState = EMovementState::Dashing;
    character.Controller().FreeMovement = false;
    character.Controller().CurrentDirection = Normalized(_dashDestination - _dashOrigin);
    if (_invincibleWhileDashing && character.GetHealth()) character.GetHealth()->Invulnerable = true;
    OnAbilityStart.Emit();
}

void CharacterPlayerDash::DashStop() {
    // Death and disabling may call this at any time; without the check they would force Idle and
    // restart the cooldown with no dash under way.
    if (!std::exchange(_dashing, false)) return;
    _readyAt = Time::Now() + _cooldown;

    Character& character = Owner();
    character.MovementState = EMovementState::Idle;
    character.Controller().FreeMovement = true;
    if (_invincibleWhileDashing && character.GetHealth()) character.GetHealth()->Invulnerable = false;
    OnAbilityStop.Emit();
}

void CharacterPlayerDash::PressDashButton() {
    if (IsActiveAndEnabled() && Owner().Condition() == ECharacterCondition::Normal) DashStart();
}

void CharacterPlayerDash::UpdateDashBar() const {
    if (Owner().CharacterType != ECharacterType::Player || !DashBar::HasInstance()) return;
    // During a dash the bar stands at the full cooldown, which has not begun yet. After a dash
    // that ended at 10 with a cooldown of 2, it shows 0.5 at 11.5.
    const float secondsLeft = _dashing ? _cooldown : static_cast<float>(std::max(_readyAt - Time::Now(), 0.0));
    DashBar::Instance().ShowCooldown(secondsLeft, _cooldown);
}

void CharacterPlayerDash::ProcessAbility() {
    UpdateDashBar();
    if (!_dashing) return;
    // Comes before the division below, so a duration of zero ends the dash instead of dividing by
    // it.
    if (_dashTimer >= _dashDuration) return DashStop();

    _dashAnimParameterDirection = Normalized(_dashDestination - _dashOrigin);
    const float share = std::clamp(_dashCurve.Smooth(_dashTimer / _dashDuration), 0.0f, 1.0f);
    const Vec3 onPath = Lerp(_dashOrigin, _dashDestination, share);
    const Vec3 step = onPath - std::exchange(_oldPosition, onPath);
    _dashTimer += Time::DeltaTime();
    // World sets the point on the path outright; Local adds just this frame's advance to wherever
    // the character is now.
    Owner().Controller().MovePosition(_dashSpace == DashSpaces::World ? onPath : Object().Position() + step);
}

void CharacterPlayerDash::UpdateAnimator(Animator& animator) {
    animator.SetBool(DashingParameter, _dashing);
    // Reading the flag clears it, so one animator update sees each start.
    animator.SetBool(DashStartedParameter, std::exchange(_dashStartedThisFrame, false));
    for (int axis = 0; axis < 3; ++axis)
        animator.SetFloat(DirectionParameters[axis], _dashAnimParameterDirection[axis]);
}

Vec3 CharacterPlayerDash::DestinationByMode() const {
    if (_dashMode == DashModes::FixedPosition) return _dashDestination;
    const Vec3 heading = HeadingByMode();
    // A heading of (1, 0, 0) gives a quarter turn about Up, so direction (0, 0, 1) with distance
    // 10 ends 10 along x. A zero heading, as with no input or no floor point, gives angle 0 and
    // leaves the direction unturned.
    const Quat turn = glm::angleAxis(std::atan2(heading.x, heading.z), Up);
    return Object().Position() + turn * Normalized(_dashDirection) * _dashDistance;
}

Vec3 CharacterPlayerDash::HeadingByMode() const {
    switch (_dashMode) {
        case DashModes::MainMovement:
            return VectorUtils::X0Y(Object().RequireComponent<CharacterMovement>().Input());
        case DashModes::MousePosition:
            return FloorUnderPointer().value_or(Object().Position()) - Object().Position();
        case DashModes::ModelDirection:
            return Owner().Model() ? Owner().Model()->Rotation() * Forward : Forward;
        default:  // there is no second stick
            return Forward;
    }
}

}  // namespace lf
