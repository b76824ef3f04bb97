#pragma once

#include "engine/scene/component.h"

namespace lf {

// Paints the enabled WorldVisuals, as the CameraBrain sees them, on the canvas's field layer.
class WorldRenderer : public Component {
private:
    void OnEnable() override;
};

}  // namespace lf
