/*
 * Replays the queued window reports as hovers, presses, drags, taps and wheel turns on the areas
 * under the pointer. Each pointer report first moves the pointer, which settles the hovered area,
 * and the action then works on that area. A press belongs to the area it began on until the
 * release, or until a scroll area around it takes the drag over. Handlers may hide or destroy
 * controls, so the kept areas are checked again before use.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/stage.h"
#include "engine/canvas/text_field.h"
#include "engine/core/log.h"

namespace lf {
namespace {

// How far a finger may wander before a tap becomes a drag.
constexpr float DragThreshold = 24;

// A scroll area has `takesDrag` as well, but its drags run through _scrolled, so it does not count
// here.
bool KeepsItsDrags(PointerArea& area) {
    return static_cast<PointerItem&>(area.Rectangle().Item()).TakesDrag && !dynamic_cast<ScrollArea*>(&area);
}

}  // namespace

void PointerRouter::BeginFrame() {
    _state.WasPressed = _state.WasReleased = _state.WasBackPressed = _state.WasOtherButtonPressed = false;
    _state.WasWheelTurned = _state.WasKeyPressed = false;
    // An area that was disabled during its press has lost its flag. The press is forgotten, and
    // the later release brings neither PointerUp nor a tap.
    if (_pressed && !_pressed->IsPressed()) _pressed = nullptr;
    if (_reports.empty()) return;
    // A window on the screen has laid out what the player sees.
    if (!_stage.Window().isVisible()) _stage.LayOut(_stage.Root());

    // One press, release or back key a frame, so that code which polls misses none.
    while (!_reports.empty() && !_state.WasPressed && !_state.WasReleased && !_state.WasBackPressed) {
        // A queue of Move, Press, Release takes two frames: the first handles the move and the
        // press, the second the release.
        const Report report = _reports.front();
        _reports.pop_front();
        if (report.What == Action::KeyDown || report.What == Action::KeyUp || report.What == Action::KeysLost) {
            Key(report);
            continue;
        }
        Log::Guard("A control", [&] {
            // A back key has no point of its own, and its default would throw the pointer to the
            // origin.
            if (report.What != Action::Back) Move(report.Point);
            if (report.What == Action::Press) Press();
            if (report.What == Action::Release) Release();
            if (report.What == Action::Wheel) TurnWheel(report.Notches);
            if (report.What == Action::Back) _state.WasBackPressed = true;
            if (report.What == Action::OtherButton) _state.WasOtherButtonPressed = true;
        });
    }
}

void PointerRouter::Move(Vec2 point) {
    const Vec2 moved = point - std::exchange(_state.Position, point);
    // Done even when the pointer stands still, since controls may have come or gone beneath it.
    // While a list is being dragged, nothing is hovered.
    if (!_scrolled) Hover(AreaAt(point));
    if (moved == Vec2()) return;

    if (_pressed && KeepsItsDrags(*_pressed)) return _pressed->OnDrag(point);
    // Measured from where the press began, not from the last move: with steps of 10 the third one,
    // at 30, starts the scroll.
    if (_pressed && glm::distance(point, _pressPoint) > DragThreshold) HandDragToScrollArea();
    // A scroll that began just above moves by the last step only, so the list does not jump by the
    // whole distance.
    if (_scrolled) _scrolled->DragBy(moved);
}

void PointerRouter::Press() {
    _state.IsHeld = _state.WasPressed = true;
    _pressPoint = _state.Position;
    _pressed = _hovered;

    if (QQuickItem* editor = _stage.Editor) {
        RectTransform* element = _stage.ElementOf(*Enclosing<TextFieldItem>(*editor));
        auto* field = element ? element->Object().GetComponent<TextField>() : nullptr;
        // A press anywhere else ends the editing before the pressed control hears of it.
        if (field && field != _pressed.Get()) field->EndEditing();
    }
    for (ScrollArea* area : ScrollAreasAround(_pressed.Get())) area->StopMovement();
    if (_pressed) _pressed->OnPointerDown(_state.Position);
}

void PointerRouter::Release() {
    _state.IsHeld = false;
    _state.WasReleased = true;
    // The members are emptied before any handler runs, so a handler finds no press or scroll still
    // under way.
    if (const auto scrolled = std::exchange(_scrolled, nullptr)) scrolled->EndDrag();
    const auto pressed = std::exchange(_pressed, nullptr);
    if (!pressed) return;
    pressed->OnPointerUp(_state.Position);
    // The reference is tested again because PointerUp may have destroyed the area. A tap also
    // needs the pointer to be over that same area at the end.
    if (pressed && pressed.Get() == _hovered.Get()) pressed->OnTap();
}

void PointerRouter::Key(const Report& report) {
    if (report.What == Action::KeyDown) _state.WasKeyPressed = _heldKeys.insert(report.Key).second;
    if (report.What == Action::KeyUp) _heldKeys.erase(report.Key);
    // The window hears no release of a key that is let go while another window has the keyboard.
    if (report.What == Action::KeysLost) _heldKeys.clear();
    _state.IsKeyHeld = !_heldKeys.empty();
}

void PointerRouter::TurnWheel(float notches) {
    _state.WasWheelTurned = true;
    const auto areas = ScrollAreasAround(_hovered.Get());
    // An upright list comes before a strip inside it.
    for (const Vec2 axis : {Vec2(0, 1), Vec2(1, 0)}) {
        for (ScrollArea* area : areas) {
            // Only one list takes the turn, and among lists with the same axis it is the
            // innermost.
            if (area->CanScrollAlong(axis)) return area->TurnWheel(notches);
        }
    }
}

void PointerRouter::Hover(PointerArea* area) {
    // The flag is checked too, because an area that was disabled and shown again under a resting
    // pointer has to be entered anew.
    if (area == _hovered.Get() && (!area || area->IsHovered())) return;
    const auto left = std::exchange(_hovered, area);
    if (left && left->IsHovered()) left->OnPointerExit();
    if (_hovered) _hovered->OnPointerEnter();
}

void PointerRouter::HandDragToScrollArea() {
    for (ScrollArea* area : ScrollAreasAround(_pressed.Get())) {
        // The innermost list that can move along the drag gets it, so a sideways drag moves a
        // strip and an upright one the list around it. If none can, the press stays with its area.
        if (!area->CanScrollAlong(_state.Position - _pressPoint)) continue;
        _scrolled = area;
        // The control hears PointerUp but gets no tap, since nothing is pressed any more when the
        // finger lifts.
        std::exchange(_pressed, nullptr)->OnPointerUp(_state.Position);
        return Hover(nullptr);
    }
}

PointerArea* PointerRouter::AreaAt(Vec2 point) const {
    const PointerItem* item = _stage.HitTest(ToStagePoint(point));
    RectTransform* element = item ? _stage.ElementOf(*item) : nullptr;
    return element ? element->Object().GetComponent<PointerArea>() : nullptr;
}

std::vector<ScrollArea*> PointerRouter::ScrollAreasAround(PointerArea* area) const {
    std::vector<ScrollArea*> areas;
    for (QQuickItem* item = area ? &area->Rectangle().Item() : nullptr; item; item = item->parentItem()) {
        RectTransform* element = qobject_cast<ScrollItem*>(item) ? _stage.ElementOf(*item) : nullptr;
        if (element) areas.push_back(element->Object().GetComponent<ScrollArea>());
    }
    return areas;
}

}  // namespace lf
