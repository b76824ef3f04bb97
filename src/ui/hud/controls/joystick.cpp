/*
 * Turns touches on a pointer area into a movement direction and hands it on as an event. A press
 * fixes the centre, drags are measured from it, and a release or the disabling of the widget
 * brings the direction back to zero. The presenter observes that direction and raises a move
 * request with it.
 */
#include "ui/hud/controls/joystick.h"

#include <glm/geometric.hpp>

namespace lf {
namespace {

constexpr float DeadZone = 0.15f;  // of the radius

}  // namespace

void Joystick::OnEnable() {
    const auto& area = Require<PointerArea>(*this);
    WhileEnabled().Observe(area.PointerDown, [this](Vec2 point) { Grab(point); });
    WhileEnabled().Observe(area.Dragged, [this](Vec2 point) { Pull(point); });
    WhileEnabled().Observe(area.PointerUp, [this] { Release(); });
}

void Joystick::Grab(Vec2 point) {
    _center = point;
    _background.Object().Show();
    _background.SetWorldPosition(point);
    _handle.SetAnchoredPosition(Vec2(0));
}

void Joystick::Pull(Vec2 point) {
    const float radius = _background.Size().x / 2;
    Vec2 direction = (point - _center) / radius;
    const float reach = glm::length(direction);
    // Past the rim only the angle counts: with a radius of 100, a drag of (300, 0) has reach 3 and
    // becomes (1, 0).
    if (reach > 1) direction /= reach;

    _handle.SetAnchoredPosition(direction * radius);
    // The handle follows even a small drag, but a reach of 0.1 is still reported as zero.
    _moveDirection.Set(reach < DeadZone ? Vec2(0) : direction);
}

void Joystick::Release() {
    // OnDisable comes here too, and the object may be destroyed by then.
    if (Object().IsDestroyed()) return;
    _background.Object().Hide();
    _moveDirection.Set(Vec2(0));
}

void JoystickPresenter::OnInitialize() {
    Observe(View().Joystick.MoveDirection(),
            [](const Vec2& direction) { TriggerEvent(OnRequestPlayerMove{direction}); });
}

}  // namespace lf
