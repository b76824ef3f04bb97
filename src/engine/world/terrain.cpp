#include "engine/world/terrain.h"

#include "engine/scene/scene_object.h"
#include "engine/world/world_canvas.h"

namespace lf {

Terrain::Terrain(const Props& props)
    : _size(props.at("size").get<Vec2>()),
      _color(props.at("color").get<Rgb>()),
      _backdrop(props.at("backdrop").get<Rgb>()) {}

void Terrain::Draw(WorldCanvas& canvas) {
    const Vec2 center = VectorUtils::XZ(Object().Position());
    canvas.SetBackdrop(_backdrop);
    canvas.DrawFloor(center - _size / 2.0f, center + _size / 2.0f, _color);
}

}  // namespace lf
