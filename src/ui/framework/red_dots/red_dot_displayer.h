#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Shows a pulsing red dot on a top corner of its element. Most dots are never lit, so the picture is made only when
// it is first needed.
class RedDotDisplayer : public Component {
public:
    bool IsDisplay() const { return _isDisplay; }

protected:
    RedDotDisplayer() = default;
    explicit RedDotDisplayer(const Props& props);

    void SetDisplay(bool isDisplay);

private:
    bool _isLeft = false;
    Vec2 _offset{0};
    bool _isDisplay = false;
    Ref<SceneObject> _root;
};

}  // namespace lf
