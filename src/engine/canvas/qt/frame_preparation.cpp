/*
 * Walks the tree of visible items before a frame is drawn and has what lies in sight make its
 * bitmap or decoration, while adding up how much of the canvas is covered. The walk hands down
 * what descendants inherit: the clipped sight, and whether an ancestor or the item itself is
 * transformed or faded. Once the walk is done, the field is cut off below its lowest open row and
 * painted, so its height depends on the finished sum.
 */
#include "engine/canvas/qt/frame_preparation.h"

#include <QPainter>

#include "engine/canvas/qt/element_link.h"
#include "engine/canvas/qt/stage.h"
#include "engine/core/log.h"

namespace lf {
namespace {

constexpr QColor Night(0x0b, 0x10, 0x24);
// Labels and particles draw a little outside their rectangles.
constexpr qreal SightMargin = 100;

// A plain offset by an ElementTransform does not count. A transform of another class does, as its
// effect cannot be read here.
bool IsScaledOrTurned(QQuickItem& item) {
    if (item.scale() != 1 || item.rotation() != 0) return true;
    auto transforms = item.transform();
    for (qsizetype i = 0; i < transforms.count(&transforms); ++i) {
        const auto* ours = dynamic_cast<ElementTransform*>(transforms.at(&transforms, i));
        if (!ours || ours->Scale != Vec2(1, 1) || ours->Rotation != 0) return true;
    }
    return false;
}

bool IsInSight(const QQuickItem& item, const QRectF& sight) {
    const QRectF reach = item.boundingRect().adjusted(-SightMargin, -SightMargin, SightMargin, SightMargin);
    return item.mapRectToScene(reach).intersects(sight);
}

// What an item inherits from its ancestors.
struct Surroundings {
    // The part of the window that their clipping leaves.
    QRectF Sight;
    bool IsTransformed = false;
    bool IsFaded = false;
};

struct Preparation {
    void VisitChildren(QQuickItem& parent, Surroundings around) {
        // `around` is this call's own copy, so the narrower sight reaches the children of `parent`
        // but not its siblings.
        if (parent.clip()) around.Sight &= parent.mapRectToScene(parent.boundingRect());
        for (QQuickItem* item : parent.childItems()) {
            if (item == &Field || !item->isVisible() || item->opacity() <= 0) continue;
            Visit(*item, {around.Sight, around.IsTransformed || IsScaledOrTurned(*item),
                          around.IsFaded || item->opacity() < 1});
        }
    }

    void Visit(QQuickItem& item, const Surroundings& around) {
        if (auto* raster = qobject_cast<RasterItem*>(&item)) {
            if (!raster->IsPrepared(PixelsPerUnit, around.IsTransformed) && IsInSight(item, around.Sight)) {
                raster->Prepare(PixelsPerUnit, around.IsTransformed);
            }
        } else if (auto* decoration = qobject_cast<DecorationItem*>(&item)) {
            if (!decoration->IsRealized() && IsInSight(*item.parentItem(), around.Sight)) decoration->Realize();
        } else if (qobject_cast<FieldCoverItem*>(&item) && !around.IsFaded && !around.IsTransformed) {
            // A faded cover lets the field shine through, and the upright rectangle around a
            // turned one would claim corners that it does not fill.
            Covered += item.mapRectToItem(Field.parentItem(), item.boundingRect()).toRect();
        }
        VisitChildren(item, around);
    }

    const FieldItem& Field;
    qreal PixelsPerUnit;
    // In the canvas's units.
    QRegion Covered;
};

}  // namespace

FieldItem::FieldItem(Stage& stage) : _stage(stage) {
    setParent(&stage.Root());
    setParentItem(&stage.Root());
    setSize(stage.Root().size());
    setZ(-1);
}

RasterItem::Raster FieldItem::Rasterize(qreal pixelsPerUnit) {
    QImage image((size() * pixelsPerUnit).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return {};
    image.fill(Night);
    QPainter painter(&image);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    Log::Guard("Drawing the field", [&] { _stage.PaintingField.Emit(&painter); });
    // Ended before the return, since a QImage that is copied under an active painter is duplicated
    // in full instead of shared.
    painter.end();
    return {image, {}};
}

void PrepareFrame(Stage& stage, FieldItem& field) {
    Preparation preparation{field, stage.PixelsPerUnit()};
    preparation.VisitChildren(stage.Root(), {QRectF({}, stage.Window().size())});

    // The bounding rectangle of what is left open decides. On a canvas of 1000x600 with its lower
    // 200 rows covered, the field becomes 400 high; a cover in the middle changes nothing. With
    // all of it covered, the rectangle is empty and the height 0.
    const QRect open = (QRegion(stage.Root().boundingRect().toRect()) - preparation.Covered).boundingRect();
    field.setHeight(open.y() + open.height());
    field.Prepare(stage.PixelsPerUnit(), false);
}

}  // namespace lf
