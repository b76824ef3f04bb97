#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Shows a pulsing red dot on a top corner of its element. The picture is made when the component wakes, hidden; the
// badge's layout pulses its glow while it is shown.
class RedDotDisplayer : public Component {
public:
    bool IsDisplay() const { return _isDisplay; }

protected:
    RedDotDisplayer() = default;
    explicit RedDotDisplayer(const Props& props);

    void SetDisplay(bool isDisplay);
    // Makes the picture under the carrier, hidden; nothing when it is there already.
    void TryCreateRedDotImage();

private:
    void Awake() override { TryCreateRedDotImage(); }

    bool _isLeft = false;
    Vec2 _offset{0};
    bool _isDisplay = false;
    Ref<SceneObject> _root;
};

}  // namespace lf
