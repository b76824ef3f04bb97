/*
 * Keeps one bitmap for an item and shows it through a small chain of scene graph nodes. Prepare
 * remakes the bitmap when it is stale or the scale has changed, and updatePaintNode later uploads
 * it. Changes of size, visibility or content only mark it stale, so the work waits for the next
 * Prepare.
 */
#include "engine/canvas/qt/raster_item.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace lf {
namespace {

// Odd canvas positions fall exactly between two pixels of the half-size window, where rounding could go either way
// from one row to the next.
constexpr QPointF TieBreak(0.13, 0.13);

}  // namespace

RasterItem::RasterItem() { setFlag(ItemHasContents); }

// Must match the tests in Prepare: true means that calling it would change nothing.
bool RasterItem::IsPrepared(qreal pixelsPerUnit, bool isTransformed) const {
    return !_isStale && pixelsPerUnit == _pixelsPerUnit && isTransformed == _isTransformed;
}

void RasterItem::Prepare(qreal pixelsPerUnit, bool isTransformed) {
    if (std::exchange(_isTransformed, isTransformed) != isTransformed) update();
    if (!_isStale && pixelsPerUnit == _pixelsPerUnit) return;

    const bool isFirstBitmap = _pixelsPerUnit == 0;
    // Connected once, with the first bitmap. Earlier changes need no notice, because the item
    // starts out stale.
    if (isFirstBitmap) connect(this, &RasterItem::changed, this, [this] { _isStale = true; });
    _raster = Rasterize(pixelsPerUnit);
    _pixelsPerUnit = pixelsPerUnit;
    // An animated item stays stale, so each later Prepare draws it anew.
    _isStale = IsAnimated();
    _isUploaded = false;
    update();
}

void RasterItem::SetAlpha(qreal alpha) {
    if (std::exchange(_alpha, alpha) != alpha) update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    ControlItem::geometryChange(now, before);
    // Moving alone keeps the bitmap, as its pixels do not depend on the position.
    if (now.size() != before.size()) _isStale = true;
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    ControlItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || data.boolValue || _raster.Pixels.isNull()) return;
    _raster = {};
    _isStale = true;
    update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (_raster.Pixels.isNull()) {
        delete old;
        return nullptr;
    }

    // The nodes are built here as opacity, then transform, then image, and the casts rely on that
    // order. Deleting the outermost deletes all three.
    auto* fade = old ? static_cast<QSGOpacityNode*>(old) : new QSGOpacityNode;
    auto* place = old ? static_cast<QSGTransformNode*>(fade->firstChild()) : new QSGTransformNode;
    auto* image = old ? static_cast<QSGImageNode*>(place->firstChild()) : window()->createImageNode();
    // Without an old node the texture is gone too, even if this bitmap was uploaded before.
    if (!old || !_isUploaded) {
        image->setTexture(window()->createTextureFromImage(_raster.Pixels));
        image->setOwnsTexture(true);
        image->setSourceRect(_raster.Pixels.rect());
        _isUploaded = true;
    }
    // Worth 0.13 of a window pixel at any scale. At half a pixel per unit it is 0.26 units, so
    // position 101 lands on 50.63 instead of 50.5.
    const QPointF nudge = _raster.Pixels.hasAlphaChannel() ? TieBreak / _pixelsPerUnit : QPointF();
    // This undoes the stage's scale, so that the software renderer sees a plain copy, which is quicker.
    QMatrix4x4 toItem;
    toItem.translate(QVector3D(_raster.TopLeft + nudge));
    toItem.scale(static_cast<float>(1 / _pixelsPerUnit), static_cast<float>(1 / _pixelsPerUnit));
    place->setMatrix(toItem);
    // In bitmap pixels, since the matrix above turns them into item units.
    image->setRect(_raster.Pixels.rect());
    image->setFiltering(_isTransformed ? QSGTexture::Linear : QSGTexture::Nearest);
    if (!old) {
        place->appendChildNode(image);
        fade->appendChildNode(place);
    }
    fade->setOpacity(_alpha);
    return fade;
}

QImage BlankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace lf
