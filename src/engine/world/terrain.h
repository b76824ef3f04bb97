#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

// The bare ground: a floor of "size" (x, z) and "color" about its object, perhaps a "road" along its z axis ("color",
// "width", and "winding" from 0 for straight), "inlays" (tiles, carpets: rectangles "from" one corner "to" another,
// each with a "color"), and the "backdrop" that lies beyond it and hazes the distance. What grows on it is Scenery.
class Terrain : public WorldVisual {
public:
    explicit Terrain(const Props& props);

    void Draw(WorldCanvas& canvas) override;

private:
    struct Area {
        std::vector<Vec2> Corners;
        Rgb Color;
        // Of a circle about all of it.
        Vec2 Center;
        float Radius;
    };

    void AddRectangle(Vec2 from, Vec2 to, Rgb color);

    Rgb _backdrop;
    std::vector<Area> _areas;
};

}  // namespace lf
