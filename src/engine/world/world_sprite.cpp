/*
 * Draws one picture in one of two ways, chosen at construction: as a billboard at the object's
 * position, or as a decal on the floor.
 */
#include "engine/world/world_sprite.h"

#include "engine/scene/scene_object.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/world_canvas.h"

namespace lf {

WorldSprite::WorldSprite(const Props& props)
    : Style{.Tint = props.value("color", Rgb()),
            .Opacity = props.value("opacity", 1.0f),
            .Glows = props.value("glows", false)},
      _picture(props.at("picture").get<SpriteId>()),
      _size(props.value("size", 1.0f)),
      _anchor(props.value("anchor", Vec2(0.5f))),
      _isFlat(props.value("flat", false)),
      _isBlur(props.value("blur", false)) {}

void WorldSprite::Draw(WorldCanvas& canvas) {
    const Vec3 position = Object().Position();
    const Vec3 size = Object().Scale() * _size;
    if (!_isFlat) return canvas.Draw(Billboard{_picture, position, {size.x, size.y}, _anchor, 0, Style});

    const Vec3 heading = Object().Rotation() * Forward;
    // Measured from +z toward +x, as Decal expects: a heading of (1, 0, 0) gives 90.
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    // Height is set to 0, so a flat picture stays on the floor when its object rises, and its
    // length comes from the z scale.
    canvas.Draw(
        Decal{_picture, {position.x, 0, position.z}, {size.x, size.z}, yaw, Style, EDrawLayer::GroundLight, _isBlur});
}

}  // namespace lf
