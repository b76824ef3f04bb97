#pragma once

#include "engine/canvas/qt/raster_item.h"

namespace lf {

class Stage;

// The battle field, under all layouts. It is painted anew for each frame, from the top down to where it is covered.
class FieldItem : public RasterItem {
public:
    explicit FieldItem(Stage& stage);

protected:
    bool IsAnimated() const override { return true; }
    Raster Rasterize(qreal pixelsPerUnit) override;

private:
    Stage& _stage;
};

// Makes the decorations and bitmaps of all that is about to be seen, and of nothing else.
void PrepareFrame(Stage& stage, FieldItem& field);

}  // namespace lf
