#pragma once

#include <deque>
#include <set>

#include "engine/canvas/scroll_area.h"
#include "engine/core/ref.h"

namespace lf {

class Stage;

// Turns what the window reports into presses, taps and drags on controls. Reports are queued and handled at the start
// of a frame, so the same reports always lead to the same game. Keys only count here: they go to the text field being
// edited by Qt's own way.
class PointerRouter {
public:
    enum class Action { Move, Press, Release, Wheel, Back, OtherButton, KeyDown, KeyUp, KeysLost };

    struct Report {
        Action What;
        Vec2 Point{};
        float Notches = 0;
        int Key = 0;
    };

    struct State {
        Vec2 Position{};
        bool IsHeld = false;
        bool WasPressed = false;
        bool WasReleased = false;
        bool WasBackPressed = false;
        bool WasOtherButtonPressed = false;
        bool WasWheelTurned = false;
        bool IsKeyHeld = false;
        bool WasKeyPressed = false;
    };

    explicit PointerRouter(Stage& stage) : _stage(stage) {}

    void Queue(Report report) { _reports.push_back(report); }
    void BeginFrame();
    const State& Now() const { return _state; }
    PointerArea* AreaAt(Vec2 point) const;

private:
    void Move(Vec2 point);
    void Press();
    void Release();
    void TurnWheel(float notches);
    void Key(const Report& report);
    void Hover(PointerArea* area);
    void HandDragToScrollArea();
    // From the area itself outward.
    std::vector<ScrollArea*> ScrollAreasAround(PointerArea* area) const;

    Stage& _stage;
    std::deque<Report> _reports;
    State _state;
    std::set<int> _heldKeys;
    Vec2 _pressPoint{};
    Ref<PointerArea> _hovered;
    Ref<PointerArea> _pressed;
    Ref<ScrollArea> _scrolled;
};

}  // namespace lf
