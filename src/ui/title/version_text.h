#pragma once

#include "engine/canvas/label.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Shows the version and the product's name on the label of its object.
class VersionText final : public Component {
    void Awake() override { Object().RequireComponent<Label>().SetText(Application::Version() + "(Lanternfall)"); }
};

}  // namespace lf
