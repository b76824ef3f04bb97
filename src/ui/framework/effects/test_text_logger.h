#pragma once

#include "engine/scene/component.h"

namespace lf {

// Writes the changes of its object's label to the log: attach it to a label whose text is in doubt.
class TestTextLogger : public Component {
private:
    void Awake() override;
};

}  // namespace lf
