#pragma once

#include <string_view>

#include "engine/core/math.h"

// The one finger (or the mouse) and the back key, wherever on the screen they are. Points are canvas points.
namespace lf::Input {

Vec2 PointerPosition();
bool PointerHeld();
// These three are true for the one frame in which it happened.
bool PointerPressed();
bool PointerReleased();
bool BackPressed();
// The pointer, or one of the mouse's other buttons, which no control heeds.
bool AnyButtonPressed();
bool WheelTurned();
// A key of the keyboard is down, or went down in this frame. What an input method commits counts as a key.
bool AnyKeyHeld();

// What the window, or a test in its place, reports. It takes effect at the start of the next frame.
void MovePointer(Vec2 point);
void PressPointer(Vec2 point);
void ReleasePointer(Vec2 point);
// Positive notches scroll toward the start of a list.
void TurnWheel(Vec2 point, float notches);
void PressOtherButton(Vec2 point);
void PressBack();
// Keys whatever they do; the text field being edited has them from Qt. A key is a Qt key code.
void PressKey(int key);
void ReleaseKey(int key);
// When another window takes the keyboard, which then reports no releases here.
void ReleaseKeys();
// Types into the text field being edited, at once; a line break submits it. False when none is being edited.
bool TypeText(std::string_view text);

}  // namespace lf::Input
