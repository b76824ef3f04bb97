#pragma once

#include "engine/scene/component.h"

namespace lf {

// Marks the character that fights for the player.
class Fighter : public Component {};

}  // namespace lf
