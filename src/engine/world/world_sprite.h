#pragma once

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

// One still "picture" at its object, "size" units wide: upright and facing the camera, or with "flat" on the floor and
// turned with the object. "blur" marks a flat one as a pool of light or shade.
class WorldSprite : public WorldVisual {
public:
    explicit WorldSprite(const Props& props);

    void Draw(WorldCanvas& canvas) override;

    SpriteStyle Style;

private:
    SpriteId _picture;
    float _size;
    Vec2 _anchor;
    bool _isFlat;
    bool _isBlur;
};

}  // namespace lf
