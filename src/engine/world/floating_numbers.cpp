/*
 * Shows short-lived numbers from a fixed ring of slots. Spawn fills the slot at _next and steps
 * on, so walking the ring from _next goes from oldest to newest. Slots are not cleared: one is
 * free when its EndsAt has passed, and Draw derives pop, rise and fade from the time left.
 */
#include "engine/world/floating_numbers.h"

#include "engine/core/tween.h"
#include "engine/world/sprite_catalog.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr float RiseInHeights = 2.2f;
constexpr float Reach = 2;  // units about its position that a number may cover
constexpr float PopShare = 0.16f;
constexpr float PopScale = 1.6f;
constexpr float FadeFromShare = 0.7f;

}  // namespace

// At least one slot is made whatever the capacity, as the ring steps modulo its size.
FloatingNumbers::FloatingNumbers(const Props& props)
    : _life(props.value("life", 0.75f)),
      _height(props.value("height", 42.0f)),
      _slots(std::max(props.value("capacity", 40), 1)) {
    if (props.contains("icon")) _icon = props["icon"].get<SpriteId>();
}

bool FloatingNumbers::Spawn(Number number) {
    // If this slot is still in use, so are all the others, and one check is enough.
    if (_slots[_next].EndsAt > Time::Now()) return false;
    _slots[_next] = {std::move(number), Time::Now() + _life};
    _next = (_next + 1) % _slots.size();
    return true;
}

std::vector<FloatingNumbers::Number> FloatingNumbers::Showing() const {
    std::vector<Number> showing;
    for (size_t step = 0; step < _slots.size(); ++step) {
        const Slot& slot = _slots[(_next + step) % _slots.size()];
        if (slot.EndsAt > Time::Now()) showing.push_back(slot.Shown);
    }
    return showing;
}

void FloatingNumbers::Draw(WorldCanvas& canvas) {
    for (size_t step = 0; step < _slots.size(); ++step) {
        const auto& [number, endsAt] = _slots[(_next + step) % _slots.size()];
        // A slot not yet used ends at 0, so its progress is at least 1 and it is skipped.
        const float progress = 1 - static_cast<float>(endsAt - Time::Now()) / _life;
        const Vec3 place = canvas.Camera().ToCamera(number.Position);
        if (progress >= 1 || !canvas.Camera().Sees(place, Reach)) continue;

        const float pop = std::lerp(PopScale, 1.0f, Ease(EEase::OutQuad, std::min(progress / PopShare, 1.0f)));
        const float height = _height * number.Scale * pop;
        // The number's own Scale and the pop are left out, so large and small numbers climb
        // equally far: 92.4 units at a height of 42.
        const float rise = _height * RiseInHeights * Ease(EEase::OutCubic, progress);
        const Vec2 center = canvas.Camera().ToScreen(place) - Vec2(0, rise);
        const float opacity = 1 - glm::smoothstep(FadeFromShare, 1.0f, progress);
        canvas.Draw(DrawList::Text{number.Text, center, height, number.Color, opacity});
        if (!_icon) continue;

        // The sprite is placed by its corner, hence the half. With the center at 100, a height of
        // 40 and an offset of -1.5, it spans 20 to 60.
        const Vec2 corner = center + Vec2(number.IconOffset - 0.5f, -0.5f) * height;
        const glm::mat3x2 placement(Vec2(height, 0), Vec2(0, height), corner);
        canvas.Draw(DrawList::Sprite{*_icon, placement, {.Opacity = opacity}, EDrawLayer::Numbers, 0});
    }
}

}  // namespace lf
