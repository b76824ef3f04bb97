#pragma once

#include <QImage>
#include <QRectF>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/world/draw_list.h"

namespace lf {

// The field's pictures as ready pixels: rendered once for each size step and style, and cropped to what is visible,
// so that a frame only copies.
class SpriteRasters {
public:
    struct Raster {
        QImage Image;  // null when the picture is missing or empty
        QRectF Area;   // what the image covers of the picture's unit square
        double LastDrawn = 0;
    };

    // `pixels` is about how large the picture's longer side will be on the screen. Valid for the frame.
    const Raster& Get(SpriteId id, float pixels, const SpriteStyle& style);
    // All that is visible of a soft picture, at about the scale at which its whole box would have that size.
    const QImage& Stretched(SpriteId id, QSize pixels, Rgb tint);
    // Lets go of old rasters when too much has gathered.
    void BeginFrame();

private:
    const Raster& AtStep(SpriteId id, int sizeStep, const SpriteStyle& style);
    Raster Render(SpriteId id, int side);

    std::unordered_map<uint64_t, Raster> _rasters;
    std::map<std::tuple<SpriteId, int, int, uint32_t>, Raster> _stretched;
    double _now = 0;
    double _nextTrim = 0;
    size_t _bytes = 0;
};

}  // namespace lf
