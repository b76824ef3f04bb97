#pragma once

#include <QImage>

#include "engine/canvas/qt/structure_items.h"

namespace lf {

// An item that shows a bitmap made for the window's own pixels, so it is sharp at every window size and needs no
// shader. The bitmap is made only when the item is about to be seen, and let go when it is hidden: hidden screens
// and undrawn runs cost nothing.
class RasterItem : public ControlItem {
    Q_OBJECT

public:
    struct Raster {
        QImage Pixels;
        QPointF TopLeft;  // in the item's units
    };

    RasterItem();

    bool IsPrepared(qreal pixelsPerUnit, bool isTransformed) const;
    // Called before each drawn frame in which the item is in sight. `isTransformed`: it is scaled or turned.
    void Prepare(qreal pixelsPerUnit, bool isTransformed);

    // Fades the bitmap without remaking it, and without fading the item's children.
    void SetAlpha(qreal alpha);

Q_SIGNALS:
    // Anything that the bitmap depends on.
    void changed();

protected:
    virtual Raster Rasterize(qreal pixelsPerUnit) = 0;
    virtual bool IsAnimated() const { return false; }

    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    Raster _raster;
    qreal _pixelsPerUnit = 0;
    qreal _alpha = 1;
    bool _isStale = true;
    bool _isUploaded = false;
    bool _isTransformed = false;
};

// A transparent bitmap in the format that is quickest to draw.
QImage BlankImage(QSize pixels);

}  // namespace lf
