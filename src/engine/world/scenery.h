#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/visual_range.h"
#include "engine/world/world_visual.h"

namespace lf {

// Props or floor decals spread over a rectangle of the floor: one in each cell of a grid, moved off its centre by
// chance. A rectangle without width makes a row, one without any extent a single prop.
struct Planting {
    std::vector<SpriteId> Pictures;
    Vec2 From{0};  // x, z
    Vec2 To{0};
    float Spacing = 4;
    float Jitter = 1;       // 0 keeps to the grid, 1 is anywhere in the cell
    float Chance = 1;       // that a cell is filled
    bool Mirrored = false;  // repeated on the other side of x = 0
    VisualRange Size{3};
    bool Flat = false;
    VisualRange Yaw{0, 360};  // of a flat one
    Rgb Color;                // multiplies
    float Opacity = 1;
    float Light = 0;  // the width of the pool of light about it
    Rgb LightColor{0xffc465};
};
BOOST_DESCRIBE_STRUCT(Planting, (),
                      (Pictures, From, To, Spacing, Jitter, Chance, Mirrored, Size, Flat, Yaw, Color, Opacity, Light,
                       LightColor))

// Dresses the field with "plantings", the same way each time for one "seed". Nothing collides with it, and a prop
// that stands between the camera and the middle of the picture turns see-through.
class Scenery : public WorldVisual {
public:
    explicit Scenery(const Props& props);

    void Draw(WorldCanvas& canvas) override;

private:
    struct Prop {
        const Planting* Kind;
        SpriteId Picture;
        Vec3 Position;
        float Size;
        float Yaw;
    };

    void Plant(const Planting& planting, float side, VisualRandom& random);
    void DrawProp(WorldCanvas& canvas, const Prop& prop, const Vec3& position) const;

    std::vector<Planting> _plantings;
    std::vector<Prop> _props;
    SpriteId _glow;
};

}  // namespace lf
