#include "engine/world/world_canvas.h"

#include <cmath>

namespace lf {
namespace {

constexpr float FaintestOpacity = 0.02f;

}  // namespace

void WorldCanvas::DrawFloor(glm::vec3 origin, std::span<const glm::vec2> corners, Rgb color) {
    const auto inCamera = [&](glm::vec2 corner) {
        return _projection.ToCamera(origin + glm::vec3(corner.x, 0, corner.y));
    };
    DrawList::Polygon polygon{.Color = color};
    for (size_t index = 0; index < corners.size(); ++index) {
        const glm::vec3 a = inCamera(corners[index]);
        const glm::vec3 b = inCamera(corners[(index + 1) % corners.size()]);
        const bool isInFront = a.z >= Projection::NearPlane;
        if (isInFront) polygon.Corners.push_back(_projection.ToScreen(a));
        if (isInFront != (b.z >= Projection::NearPlane)) {
            const glm::vec3 cut = glm::mix(a, b, (Projection::NearPlane - a.z) / (b.z - a.z));
            polygon.Corners.push_back(_projection.ToScreen(cut));
        }
    }
    if (!polygon.Corners.empty()) _list.Floors.push_back(std::move(polygon));
}

void WorldCanvas::Draw(const Billboard& billboard) {
    const glm::vec3 place = _projection.ToCamera(billboard.Position);
    const glm::vec2 extent = glm::abs(billboard.Size) * glm::max(billboard.Anchor, 1.0f - billboard.Anchor);
    if (billboard.Style.Opacity < FaintestOpacity || !_projection.Sees(place, glm::length(extent))) return;

    const glm::vec2 size = billboard.Size * _projection.PixelsPerUnit(place.z);
    const float angle = glm::radians(billboard.Angle);
    const glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * size.x;
    const glm::vec2 down = glm::vec2(-std::sin(angle), std::cos(angle)) * size.y;
    const glm::vec2 origin = _projection.ToScreen(place) - across * billboard.Anchor.x - down * billboard.Anchor.y;
    // Sorted by the spot on the floor below it: what jumps does not pass in front of its neighbours.
    const float depth = _projection.ToCamera({billboard.Position.x, 0, billboard.Position.z}).z;
    Draw(DrawList::Sprite{billboard.Id, {across, down, origin}, billboard.Style, billboard.Layer, depth});
}

// Uses the perspective at the decal's centre for all of it, which paints far faster and cannot be told apart.
void WorldCanvas::Draw(const Decal& decal) {
    const glm::vec3 place = _projection.ToCamera(decal.Position);
    if (decal.Style.Opacity < FaintestOpacity || !_projection.Sees(place, glm::length(decal.Size) / 2)) return;

    const auto onScreen = [&](glm::vec3 direction) {
        const glm::vec3 turned = _projection.DirectionToCamera(direction);
        const glm::vec2 moved = glm::vec2(turned) - glm::vec2(place) * (turned.z / place.z);
        return glm::vec2(moved.x, -moved.y) * _projection.PixelsPerUnit(place.z);
    };
    const float sine = std::sin(glm::radians(decal.Yaw));
    const float cosine = std::cos(glm::radians(decal.Yaw));
    const glm::vec2 across = onScreen({cosine, 0, -sine}) * decal.Size.x;
    const glm::vec2 down = onScreen({-sine, 0, -cosine}) * decal.Size.y;
    const glm::vec2 origin = _projection.ToScreen(place) - (across + down) / 2.0f;
    Draw(DrawList::Sprite{decal.Id, {across, down, origin}, decal.Style, decal.Layer, place.z});
}

float WorldCanvas::CameraYaw() const {
    const float across = _projection.DirectionToCamera({1, 0, 0}).x;
    return glm::degrees(std::atan2(-_projection.DirectionToCamera({0, 0, 1}).x, across));
}

float WorldCanvas::ScreenAngle(glm::vec3 direction) const {
    const glm::vec3 turned = _projection.DirectionToCamera(direction);
    return glm::degrees(std::atan2(-turned.y, turned.x));
}

}  // namespace lf
