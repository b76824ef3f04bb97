#pragma once

#include "engine/scene/scene_object.h"

namespace lf {

// Marks an object that is only an aid for authoring a scene: it takes itself out of the running game.
class DebugOnlyObject : public Component {
    void Awake() override { Object().Destroy(); }
};

// The same for a whole canvas.
class DebugCanvas : public DebugOnlyObject {};

}  // namespace lf
