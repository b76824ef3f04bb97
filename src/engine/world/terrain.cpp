/*
 * Builds the floor as a list of coloured polygons and draws those in view, over a backdrop colour.
 * The constructor adds the ground, then the inlays, then the road's rim and the road. Draw keeps
 * that order, so later areas lie over earlier ones.
 */
#include "engine/world/terrain.h"

#include "engine/scene/scene_object.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr float RoadStep = 0.6f;
constexpr float RoadRim = 0.4f;

// Clearing each channel's lowest bit keeps the halving from pushing it into the channel below:
// 0xff and 0x01 give 0x7f.
Rgb Halfway(Rgb a, Rgb b) { return {((a.Value & 0xfefefe) + (b.Value & 0xfefefe)) / 2}; }

// Up one edge and down the other. The road swings slowly, and each edge frays on its own.
std::vector<Vec2> RoadOutline(float halfLength, float halfWidth, float winding) {
    // A straight road needs no points between for its shape. A winding one with a half length of
    // 10 gets 16 steps either way, so 33 points an edge.
    const int steps = winding > 0 ? static_cast<int>(halfLength / RoadStep) : 1;
    std::vector<Vec2> outline;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = -steps; step <= steps; ++step) {
            // The side flips the direction, so the second edge starts at the end where the first
            // stopped and the outline does not cross itself.
            const float z = side * halfLength * static_cast<float>(step) / static_cast<float>(steps);
            const float fray = 0.22f * std::sin(z * 0.9f + side) + 0.12f * std::sin(z * 1.7f - side * halfWidth * 2);
            // The slow swing is the same for both edges and moves the road as a whole; the fray
            // depends on the side.
            outline.emplace_back(side * halfWidth + winding * (0.9f * std::sin(z * 0.22f) + fray), z);
        }
    }
    return outline;
}

}  // namespace

Terrain::Terrain(const Props& props) : _backdrop(props.at("backdrop").get<Rgb>()) {
    const Vec2 half = props.at("size").get<Vec2>() / 2.0f;
    const auto ground = props.at("color").get<Rgb>();
    AddRectangle(-half, half, ground);
    for (const Props& inlay : props.value("inlays", Props::array())) {
        AddRectangle(inlay.at("from").get<Vec2>(), inlay.at("to").get<Vec2>(), inlay.at("color").get<Rgb>());
    }
    if (!props.contains("road")) return;

    const Props& road = props["road"];
    const auto color = road.at("color").get<Rgb>();
    const float halfWidth = road.at("width").get<float>() / 2;
    const float winding = road.value("winding", 0.0f);
    // The rim is a wider road beneath the real one, which covers all but its borders.
    _areas.push_back(
        {RoadOutline(half.y, halfWidth + RoadRim, winding), Halfway(color, ground), {}, glm::length(half)});
    _areas.push_back({RoadOutline(half.y, halfWidth, winding), color, {}, glm::length(half)});
}

void Terrain::AddRectangle(Vec2 from, Vec2 to, Rgb color) {
    // Half the diagonal is the radius that encloses the rectangle: 6 by 8 gives 5. Draw uses it to
    // test visibility.
    _areas.push_back(
        {{from, {to.x, from.y}, to, {from.x, to.y}}, color, (from + to) / 2.0f, glm::distance(from, to) / 2});
}

void Terrain::Draw(WorldCanvas& canvas) {
    canvas.SetBackdrop(_backdrop);
    const Vec3 origin = Object().Position();
    const Projection& camera = canvas.Camera();
    for (const Area& area : _areas) {
        if (camera.Sees(camera.ToCamera(origin + VectorUtils::X0Y(area.Center)), area.Radius)) {
            canvas.DrawFloor(origin, area.Corners, area.Color);
        }
    }
}

}  // namespace lf
