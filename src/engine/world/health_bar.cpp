/*
 * Draws a bar whose trail lags behind what was lost. SetFill records the new share, the moment,
 * and where the trail stood; Draw works out the trail from these, so nothing is updated between
 * frames.
 */
#include "engine/world/health_bar.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr float Thickness = 0.24f;
// Zooming in enlarges the bars only so far.
constexpr float MostPixelsPerUnit = 90;
constexpr float TrailWaitSeconds = 0.12f;
constexpr float TrailEndSeconds = 0.5f;

}  // namespace

HealthBar::HealthBar(const Props& props)
    : _height(props.value("height", 2.6f)),
      _width(props.value("width", 1.4f)),
      _color(props.value("color", Rgb{0xf0505a})),
      _hidesWhenFull(props.value("hidesWhenFull", false)) {}

void HealthBar::Initialization() { _fill = _trailFrom = 1; }

void HealthBar::SetFill(float share) {
    // Must come before the other two are overwritten, as Trail reads both. A second blow then
    // carries on from where the trail is seen, without a jump.
    _trailFrom = Trail();
    _changedAt = Time::Now();
    _fill = std::clamp(share, 0.0f, 1.0f);
}

float HealthBar::Trail() const {
    const auto age = static_cast<float>(Time::Now() - _changedAt);
    // After a fall from 1 to 0.4 the trail waits 0.12 seconds, is at 0.7 after 0.31 and arrives at
    // 0.5. The max lifts it at once when the bar is refilled.
    return std::max(_fill, std::lerp(_trailFrom, _fill, glm::smoothstep(TrailWaitSeconds, TrailEndSeconds, age)));
}

void HealthBar::Draw(WorldCanvas& canvas) {
    if (!_isShown || _fill == 0 || (_hidesWhenFull && _fill == 1)) return;
    // Raised on the screen rather than in the world, as figures stand their full height at any pitch.
    const Vec3 place = canvas.Camera().ToCamera(Object().Position()) + Vec3(0, _height, 0);
    if (!canvas.Camera().Sees(place, _width)) return;
    const Vec2 size = Vec2(_width, Thickness) * std::min(canvas.Camera().PixelsPerUnit(place.z), MostPixelsPerUnit);
    canvas.Draw(DrawList::Bar{canvas.Camera().ToScreen(place), size, _fill, Trail(), _color});
}

}  // namespace lf
