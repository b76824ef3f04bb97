#pragma once

#include "contracts/hero_events.h"
#include "ui/framework/screen.h"

namespace lf {

// A stick that appears wherever its area is touched, and is gone when the finger lifts.
class Joystick : public Widget {
public:
    // At most 1 long, y up. Zero in the dead zone and while nobody holds it.
    const Reactive<Vec2>& MoveDirection() const { return _moveDirection; }

private:
    void OnEnable() override;
    void OnDisable() override { Release(); }
    void Grab(Vec2 point);
    void Pull(Vec2 point);
    void Release();

    RectTransform& _background = Find<RectTransform>("Stick");
    RectTransform& _handle = Find<RectTransform>("Handle");
    Vec2 _center{0};
    Reactive<Vec2> _moveDirection{Vec2(0)};
};

class JoystickView : public BaseView {
public:
    lf::Joystick& Joystick = Find<lf::Joystick>("Field");
};

// Lets the player steer the hero by hand.
class JoystickPresenter : public Presenter<JoystickView> {
public:
    using OnRequestPlayerMove = hero_events::OnRequestPlayerMove;

private:
    void OnInitialize() override;
};

}  // namespace lf
