#pragma once

#include "engine/scene/component.h"

namespace lf {

// Keeps its object turned along the camera's line of sight to it.
class LookAtCamera : public Component {
private:
    void Update() override;
};

}  // namespace lf
