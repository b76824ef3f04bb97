#pragma once

#include <string>

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// An unpooled missile for show: flies at "velocity" (x, y) until the trigger on its object touches something, and
// leaves the template "explosion" there. Its children are let go, and the first, its trail, lingers for a while.
class Projectile : public Component {
public:
    explicit Projectile(const Props& props);

private:
    void Awake() override;
    void Update() override;
    void Explode();

    std::string _explosion;
    float _destroyExplosion;
    float _destroyChildren;
    Vec2 _velocity;
};

}  // namespace lf
