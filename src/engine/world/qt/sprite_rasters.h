#pragma once

#include <QImage>
#include <QRectF>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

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

    struct Placed {
        const QImage* Image;  // null when the picture is missing or empty
        QPoint TopLeft;       // on the device
    };

    // `pixels` is about how large the picture's longer side will be on the screen. Valid for the frame.
    const Raster& Get(SpriteId id, float pixels, const SpriteStyle& style);
    // The picture as `toDevice` lays it on the device, from its unit square, ready to be copied one to one: that is
    // several times quicker than turning and scaling it. A copy serves while the picture's corners stay within a pixel
    // of where they were when it was made, and goes when a frame is painted without it. Valid until the next call.
    Placed Fitted(SpriteId id, float pixels, const SpriteStyle& style, const QTransform& toDevice);
    // All that is visible of a soft picture, at about the scale at which its whole box would have that size.
    const QImage& Stretched(SpriteId id, QSize pixels, Rgb tint);
    // Lets go of old rasters when too much has gathered.
    void BeginFrame();
    // Lets go of the copies that this frame did not use.
    void EndFrame();

private:
    struct Fit {
        QImage Image;
        QTransform Shape;  // the turn and scale that it was made for
        QPointF Center;    // of the raster's area, in the image
        int64_t LastFrame = 0;
    };

    const Raster& AtStep(SpriteId id, int sizeStep, const SpriteStyle& style);
    Raster Render(SpriteId id, int side);
    static Fit MakeFit(const Raster& raster, const QTransform& shape);

    std::unordered_map<uint64_t, Raster> _rasters;
    std::map<std::tuple<SpriteId, int, int, uint32_t>, Raster> _stretched;
    std::unordered_map<uint64_t, std::vector<Fit>> _fits;  // by the key of their raster
    int64_t _frame = 0;
    double _now = 0;
    double _nextTrim = 0;
    size_t _bytes = 0;  // of the rasters
    size_t _fitBytes = 0;
};

}  // namespace lf
