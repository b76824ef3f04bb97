#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/props.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

// A pool of "capacity" numbers that pop up, rise and fade within "life" seconds. They keep their size on the screen at
// any zoom: "height" is in the canvas's units. With an "icon", that picture stands beside each.
class FloatingNumbers : public WorldVisual {
public:
    struct Number {
        std::string Text;
        Vec3 Position{0};
        Rgb Color;
        float Scale = 1;
        float IconOffset = 0;  // from the middle of the text, in letter heights
    };

    explicit FloatingNumbers(const Props& props = Props::object());

    // False, and nothing is shown, while all are in use.
    bool Spawn(Number number);
    // Oldest first.
    std::vector<Number> Showing() const;

    void Draw(WorldCanvas& canvas) override;

private:
    struct Slot {
        Number Shown;
        double EndsAt = 0;
    };

    float _life;
    float _height;
    std::optional<SpriteId> _icon;
    // All live equally long, so the slot after the newest is always the first to come free.
    std::vector<Slot> _slots;
    size_t _next = 0;
};

}  // namespace lf
