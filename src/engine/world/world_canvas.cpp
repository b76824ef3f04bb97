/*
 * Turns things placed in the world into screen-space entries of the shared draw list. Floor
 * polygons are cut at the near plane, projected, then cut to the screen. Billboards and decals are
 * first dropped if too faint or out of sight, then become a sprite with an origin and two edge
 * vectors, one along its width and one down its height. What is dropped leaves no entry.
 */
#include "engine/world/world_canvas.h"

#include <cmath>

namespace lf {
namespace {

constexpr float FaintestOpacity = 0.02f;

// Cuts a polygon along a straight line, keeping the side on which `distance` is not negative.
template <class Point>
void KeepInside(std::vector<Point>& polygon, const auto& distance) {
    std::vector<Point> kept;
    for (size_t index = 0; index < polygon.size(); ++index) {
        const Point a = polygon[index];
        const Point b = polygon[(index + 1) % polygon.size()];
        const float fromA = distance(a);
        const float fromB = distance(b);
        if (fromA >= 0) kept.push_back(a);
        // An edge whose ends lie on different sides adds its crossing point. With distances 3 and
        // -1 that is 3 / (3 + 1) = 0.75 of the way from a to b; the signs differ, so the divisor
        // is not zero.
        if ((fromA >= 0) != (fromB >= 0)) kept.push_back(glm::mix(a, b, fromA / (fromA - fromB)));
    }
    polygon = std::move(kept);
}

}  // namespace

void WorldCanvas::DrawFloor(glm::vec3 origin, std::span<const glm::vec2> corners, Rgb color) {
    std::vector<glm::vec3> inCamera;
    for (const glm::vec2 corner : corners)
        inCamera.push_back(_projection.ToCamera(origin + glm::vec3(corner.x, 0, corner.y)));
    // This cut has to come before ToScreen: corners at or behind the camera have no usable
    // perspective.
    KeepInside(inCamera, [](glm::vec3 point) { return point.z - Projection::NearPlane; });

    std::vector<glm::vec2> onScreen;
    onScreen.reserve(inCamera.size());
    for (const glm::vec3 point : inCamera) onScreen.push_back(_projection.ToScreen(point));
    // For x and then y, the polygon is cut at 0 and at the screen size. Either cut may leave
    // nothing, and then no floor is listed.
    for (int axis = 0; axis < 2; ++axis) {
        KeepInside(onScreen, [&](glm::vec2 point) { return point[axis]; });
        KeepInside(onScreen, [&](glm::vec2 point) { return _projection.ScreenSize()[axis] - point[axis]; });
    }
    if (!onScreen.empty()) _list.Floors.push_back({std::move(onScreen), color});
}

void WorldCanvas::Draw(const Billboard& billboard) {
    const glm::vec3 place = _projection.ToCamera(billboard.Position);
    // The reach from the anchor to the farthest corner, which stays right when the picture turns.
    // Size (2, 4) with anchor (0.5, 1) gives (1, 4), a radius of about 4.1. The abs is for
    // mirrored widths.
    const glm::vec2 extent = glm::abs(billboard.Size) * glm::max(billboard.Anchor, 1.0f - billboard.Anchor);
    if (billboard.Style.Opacity < FaintestOpacity || !_projection.Sees(place, glm::length(extent))) return;

    const glm::vec2 size = billboard.Size * _projection.PixelsPerUnit(place.z);
    const float angle = glm::radians(billboard.Angle);
    // Screen y grows downward, so these two vectors turn clockwise as the angle grows. A negative
    // width makes "across" point left, and the origin below shifts with it.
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
        // The slope of the perspective at the centre: a direction that also leads away from the
        // camera drifts toward the middle of the view. With the centre at x = 2, z = 10, a step of
        // 1 in depth takes 0.2 off x.
        const glm::vec2 moved = glm::vec2(turned) - glm::vec2(place) * (turned.z / place.z);
        return glm::vec2(moved.x, -moved.y) * _projection.PixelsPerUnit(place.z);
    };
    const float sine = std::sin(glm::radians(decal.Yaw));
    const float cosine = std::cos(glm::radians(decal.Yaw));
    glm::vec2 across = onScreen({cosine, 0, -sine});
    glm::vec2 down = onScreen({-sine, 0, -cosine});
    if (decal.IsBlur) {
        // The height joins the vertical parts of both unit vectors, so it does not depend on the
        // yaw. It must be set before "across" is overwritten.
        down = {0, std::hypot(across.y, down.y)};
        across = {_projection.PixelsPerUnit(place.z), 0};
    }
    across *= decal.Size.x;
    down *= decal.Size.y;
    const glm::vec2 origin = _projection.ToScreen(place) - (across + down) / 2.0f;
    Draw(DrawList::Sprite{decal.Id, {across, down, origin}, decal.Style, decal.Layer, place.z, decal.IsBlur});
}

float WorldCanvas::ScreenAngle(glm::vec3 direction) const {
    const glm::vec3 turned = _projection.DirectionToCamera(direction);
    // Camera y points up and screen y down, hence the minus: straight up gives -90.
    return glm::degrees(std::atan2(-turned.y, turned.x));
}

}  // namespace lf
