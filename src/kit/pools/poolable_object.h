#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// Marks an object that goes back to its pool instead of being destroyed: by itself after "lifeTime" seconds, if given.
class PoolableObject : public Component {
public:
    explicit PoolableObject(const Props& props = Props::object());

    // A pool takes every inactive copy for free.
    void ReturnToPool() { Object().Hide(); }

    float LifeTime;

private:
    void OnEnable() override;
};

}  // namespace lf
