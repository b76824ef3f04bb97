#pragma once

#include "engine/core/math.h"
#include "foundation/lth_entry.h"

// What passes between the hero on the field and the screen above it.
namespace lf::hero_events {

// The joystick: x to the right and y up the screen, at most 1 long; zero when it is let go.
struct OnRequestPlayerMove {
    Vec2 MoveInput{0};
};

// A speech bubble over the hero.
struct OnRequestShowBubble {
    LthEntry Text;
    float Duration = 0;
};

}  // namespace lf::hero_events
