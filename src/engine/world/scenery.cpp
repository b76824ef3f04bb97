/*
 * Scatters props over grids when it is built, and draws those in view each frame. The constructor
 * runs each planting through Plant, a second time with x negated if it is mirrored, and Plant
 * settles place, picture, size and yaw for good. Draw adds the object's current position, so the
 * scenery moves with its object.
 */
#include "engine/world/scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/described_props.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr Vec2 Foot{0.5f, 240.0f / 256};
constexpr float LightOpacity = 0.42f;
constexpr float SeeThroughOpacity = 0.35f;

// Fades a prop as its picture comes to cover the point that the camera looks at.
float OpacityAt(const Vec3& inCamera, float size) {
    // The position is the prop's foot, so its middle lies half its size higher. For a size of 4
    // the fade ends between 1.4 and 2.9 units from the centre of view. Props whose foot is not
    // below that centre stay opaque.
    const Vec2 middle(inCamera.x, inCamera.y + size / 2);
    const float clearance = glm::smoothstep(size * 0.35f, size * 0.35f + 1.5f, glm::length(middle));
    return inCamera.y < 0 ? std::lerp(SeeThroughOpacity, 1.0f, clearance) : 1;
}

}  // namespace

Scenery::Scenery(const Props& props)
    : _plantings(ReadProps<std::vector<Planting>>(props.at("plantings"))),
      _glow(SpriteCatalog::Current().Find("fx/glow")) {
    // One sequence serves all plantings in turn, so a change to one can rearrange those after it.
    VisualRandom random(props.value("seed", 1));
    for (const Planting& planting : _plantings) {
        if (planting.Pictures.empty() || planting.Spacing <= 0) {
            throw std::invalid_argument("a planting needs pictures and a spacing above 0");
        }
        Plant(planting, 1, random);
        if (planting.Mirrored) Plant(planting, -1, random);
    }
}

void Scenery::Plant(const Planting& planting, float side, VisualRandom& random) {
    const Vec2 extent = planting.To - planting.From;
    // At least one cell each way: an extent of 12 by 0 with a spacing of 4 makes 3 by 1.
    const glm::ivec2 cells = glm::max(glm::ivec2(glm::round(glm::abs(extent) / planting.Spacing)), 1);
    for (int cell = 0; cell < cells.x * cells.y; ++cell) {
        if (random.Next() >= planting.Chance) continue;
        const Vec2 stray{random.Between(-0.5f, 0.5f), random.Between(-0.5f, 0.5f)};
        // Cell 4 of a grid 3 wide is column 1, row 1, with its centre at 1.5; a jitter of 1
        // spreads that from 1 to 2.
        const Vec2 inGrid = Vec2(cell % cells.x, cell / cells.x) + 0.5f + stray * planting.Jitter;
        const Vec2 place = planting.From + extent * inGrid / Vec2(cells);
        // Props point into _plantings, which must not grow or shrink afterwards. Braces evaluate
        // from left to right, which fixes the order of the random draws.
        _props.push_back({&planting,
                          planting.Pictures[random.Index(planting.Pictures.size())],
                          {place.x * side, 0, place.y},
                          planting.Size.Pick(random),
                          planting.Yaw.Pick(random)});
    }
}

void Scenery::Draw(WorldCanvas& canvas) {
    const Vec3 origin = Object().Position();
    for (const Prop& prop : _props) {
        const Vec3 position = origin + prop.Position;
        // The pool of light can reach further than the picture, so the larger of the two decides.
        if (canvas.Camera().Sees(canvas.Camera().ToCamera(position), std::max(prop.Size, prop.Kind->Light / 2))) {
            DrawProp(canvas, prop, position);
        }
    }
}

void Scenery::DrawProp(WorldCanvas& canvas, const Prop& prop, const Vec3& position) const {
    const Planting& kind = *prop.Kind;
    if (kind.Light > 0) {
        // The yaw shifts the phase, so that neighbouring lights do not flicker in step.
        const auto flicker = static_cast<float>(std::sin(Time::Now() * 5 + prop.Yaw));
        const SpriteStyle light{.Tint = kind.LightColor, .Opacity = LightOpacity * (1 + 0.12f * flicker)};
        canvas.Draw(Decal{_glow, position, Vec2(kind.Light), 0, light, EDrawLayer::GroundLight, true});
    }
    if (kind.Flat) {
        canvas.Draw(Decal{prop.Picture, position, Vec2(prop.Size), prop.Yaw, {kind.Color, kind.Opacity}});
    } else {
        const float opacity = kind.Opacity * OpacityAt(canvas.Camera().ToCamera(position), prop.Size);
        canvas.Draw(Billboard{prop.Picture, position, Vec2(prop.Size), Foot, 0, {kind.Color, opacity}});
    }
}

}  // namespace lf
