#pragma once

#include "engine/scene/props.h"
#include "engine/world/draw_list.h"
#include "engine/world/world_visual.h"

namespace lf {

// A small bar "height" units over its object. A pale trail shows what was just lost. It is not drawn while empty, nor,
// with "hidesWhenFull", before the first wound.
class HealthBar : public WorldVisual {
public:
    explicit HealthBar(const Props& props = Props::object());

    // Full, without a trail.
    void Initialization();
    void SetFill(float share);
    float Fill() const { return _fill; }
    void ShowBar(bool isShown) { _isShown = isShown; }

    void Draw(WorldCanvas& canvas) override;

private:
    float Trail() const;

    float _height;
    float _width;
    Rgb _color;
    bool _hidesWhenFull;
    bool _isShown = true;
    float _fill = 1;
    float _trailFrom = 1;
    double _changedAt = 0;
};

}  // namespace lf
