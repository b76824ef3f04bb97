#pragma once

#include "engine/scene/component.h"

namespace lf {

// Makes the particles of its object follow the finger for as long as it touches the screen.
class TouchEffect : public Component {
private:
    void Update() override;

    bool _isTouching = false;
};

}  // namespace lf
