#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/pointer_area.h"

// Looks at the screen as a player would, for the test driver and for tests.
namespace lf::Inspector {

// Active, and neither hidden nor faded out by the layout. It may still be covered, or scrolled out of its list.
bool IsVisible(const SceneObject& object);

// The visible objects at a path of names such as "MailPopupView/Card[2]/Claim". Levels may be left out, and [n] keeps
// only the n-th match so far, counted from 0.
std::vector<SceneObject*> FindVisible(std::string_view path);
// A short path that finds this visible object and no other.
std::string UniquePath(const SceneObject& object);

// Scrolls the lists around an element until it is in sight.
void ScrollIntoView(const SceneObject& element);
// The control that a finger at this canvas point would touch.
PointerArea* ControlAt(Vec2 point);
// A point where a finger touches the element: for a control the control itself, for anything else (and for a scroll
// area) a control inside it or the button around it. Empty when it is wholly covered or out of sight.
std::optional<Vec2> TouchPoint(const SceneObject& element);
// What the player can operate right now, without scrolling.
std::vector<Selectable*> ReachableControls();

// Draws the screen for nobody, and spends the spare time after it, so that a run holds the bitmaps and the prepared
// slots that a window would.
void Draw();

// What the visible labels and text fields in an element read, joined with " | ".
std::string TextIn(const SceneObject& element);
// One line for each visible label whose text still has a placeholder, spills out of it, or is cut off by the screen or
// a clipping parent. Lists may cut along their own direction, and so may anything around a label with `elide`.
std::vector<std::string> LabelFaults();

}  // namespace lf::Inspector
