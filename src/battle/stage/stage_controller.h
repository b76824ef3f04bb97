#pragma once

#include "engine/scene/component.h"
#include "engine/scene/props.h"

namespace lf {

// Asks for the power-save screen when no finger, button, wheel or key has stirred for "powerSaveTimeout" seconds.
class StageController : public Component {
public:
    explicit StageController(const Props& props);

    float PowerSaveTimeout;

private:
    void Update() override;

    double _idleTime = 0;
    bool _isPowerSaveMode = false;
};

}  // namespace lf
