#pragma once

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

// The bare ground: a floor of "size" (x, z) and "color" about its object, and the "backdrop" that lies beyond it and
// hazes the distance. What grows on it is Scenery.
class Terrain : public WorldVisual {
public:
    explicit Terrain(const Props& props);

    void Draw(WorldCanvas& canvas) override;

private:
    Vec2 _size;
    Rgb _color;
    Rgb _backdrop;
};

}  // namespace lf
