/*
 * Turns the properties of pictures and boxes into bitmaps measured in device pixels. A picture is
 * fetched whole or nine-sliced, then grayed, mirrored and partly filled, each step working on the
 * result of the one before. A tint is split: its RGB goes into the pixels, its alpha to SetAlpha,
 * so a fade alone does not emit `changed`. Boxes are painted from scratch, but through the cache
 * of Pictures, under a key made of the values that Paint uses.
 */
#include "engine/canvas/qt/image_item.h"

#include <QPainter>
#include <QPainterPath>

#include "engine/canvas/qt/pictures.h"
#include "engine/canvas/qt/without_paint_engine.h"

namespace lf {
namespace {

// Calling bits() detaches this copy, so an image that shares its pixels keeps its colours. The
// cast needs a format of 32 bits per pixel. Alpha is kept, and as the gray is a weighted mean, it
// does not exceed the alpha of a premultiplied pixel.
QImage Grayed(QImage image) {
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        const int gray = qGray(pixel);
        pixel = qRgba(gray, gray, gray, qAlpha(pixel));
    }
    return image;
}

// Cuts the empty share off the side that fills last. With a fill of 0.25 and a width of 200,
// emptyWidth is 150, so LeftToRight keeps 0 to 50 and RightToLeft keeps 150 to 200.
QPainterPath FilledArea(const QRectF& whole, ImageItem::FillMode mode, qreal fill) {
    const qreal emptyWidth = whole.width() * (1 - fill);
    const qreal emptyHeight = whole.height() * (1 - fill);
    QPainterPath area;
    switch (mode) {
        case ImageItem::LeftToRight:
            area.addRect(whole.adjusted(0, 0, -emptyWidth, 0));
            break;
        case ImageItem::RightToLeft:
            area.addRect(whole.adjusted(emptyWidth, 0, 0, 0));
            break;
        case ImageItem::BottomToTop:
            area.addRect(whole.adjusted(0, emptyHeight, 0, 0));
            break;
        case ImageItem::TopToBottom:
            area.addRect(whole.adjusted(0, 0, 0, -emptyHeight));
            break;
        case ImageItem::Clockwise:
        case ImageItem::CounterClockwise: {
            // Width plus height is more than half the diagonal, so the arc lies outside the
            // rectangle and the pie reaches into the corners: 70 against 25 for 30x40. It starts
            // at 90 degrees, which is twelve o'clock, and Qt counts positive sweeps
            // counter-clockwise. A clockwise fill of 0.25 thus sweeps -90 degrees and covers the
            // upper right quarter.
            const qreal reach = whole.width() + whole.height();
            area.moveTo(whole.center());
            area.arcTo({whole.center() - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)}, 90,
                       (mode == ImageItem::Clockwise ? -360 : 360) * fill);
        }
    }
    return area;
}

}  // namespace

void ImageItem::SetTint(QColor tint) {
    const QColor before = std::exchange(_tint, tint);
    SetAlpha(tint.alphaF());
    if (before.rgb() != tint.rgb()) Q_EMIT changed();
    if (before != tint) Q_EMIT colorChanged();
}

RasterItem::Raster ImageItem::Rasterize(qreal pixelsPerUnit) {
    if (Picture.isEmpty() || Fill <= 0) return {};
    auto& pictures = Pictures::Current();
    const QSizeF natural = pictures.NaturalSize(Picture);
    // Without stretching or slicing the picture keeps its proportions: 100x50 in an element of
    // 80x80 is shown as 80x40, and the offset returned below, (0, 20), centres it.
    const QSizeF shown = _stretch || _slice > 0 ? size() : natural.scaled(size(), Qt::KeepAspectRatio);
    const QSize pixels = (shown * pixelsPerUnit).toSize();
    if (natural.isEmpty() || pixels.isEmpty()) return {};

    QImage image =
        _slice > 0 ? WithoutPaintEngine(Sliced(pixels, pixelsPerUnit)) : pictures.Raster(Picture, pixels, _tint.rgb());
    if (_grayscale) image = Grayed(image);
    if (_mirror) image = image.mirrored(true, false);
    // Comes after the mirroring, so that a mirrored picture still fills in the direction that
    // `_fillMode` names.
    if (Fill < 1) image = PartlyFilled(image);
    return {image, QPointF(width() - shown.width(), height() - shown.height()) / 2};
}

// Needs a `_slice` above zero, which Rasterize checks, because the scale is divided by it. The
// source is fetched at the same scale as the corners, so these are copied pixel for pixel and just
// the cells between them are stretched.
QImage ImageItem::Sliced(QSize pixels, qreal pixelsPerUnit) const {
    auto& pictures = Pictures::Current();
    // The corners shrink when the element is too small to hold them.
    const qreal scale = std::min(pixelsPerUnit, std::min(pixels.width(), pixels.height()) / (2 * _slice));
    // With a slice of 20, 2 pixels per unit and a target of 60x200, the scale drops from 2 to 60 /
    // 40 = 1.5 and the corner is 30. Two corners then fill the width, and the empty middle column
    // is skipped below.
    const int corner = static_cast<int>(_slice * scale);
    const QImage source = pictures.Raster(Picture, (pictures.NaturalSize(Picture) * scale).toSize(), _tint.rgb());
    // Gives the same cell of the 3x3 grid for the source and the target, which differ in size but
    // share the corner.
    const auto cell = [corner](QSize whole, int column, int row) {
        const int xs[] = {0, corner, whole.width() - corner, whole.width()};
        const int ys[] = {0, corner, whole.height() - corner, whole.height()};
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };

    QImage image = BlankImage(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 9; ++i) {
        const QRect target = cell(pixels, i % 3, i / 3);
        if (!target.isEmpty()) painter.drawImage(target, source, cell(source.size(), i % 3, i / 3));
    }
    return image;
}

QImage ImageItem::PartlyFilled(const QImage& whole) const {
    QImage image = BlankImage(whole.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture serves as a brush, whose texture starts at the image's origin, so the pixels
    // that remain stay in their places.
    painter.fillPath(FilledArea(whole.rect(), _fillMode, Fill), whole);
    return image;
}

void IconItem::SetSide(int side) {
    if (std::exchange(_side, side) == side) return;
    setImplicitSize(side, side);
    Q_EMIT sideChanged();
}

RasterItem::Raster BoxItem::Rasterize(qreal pixelsPerUnit) {
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (pixels.isEmpty()) return {};
    // At most half the shorter side, so a large radius gives a pill: 200x40 pixels with a radius
    // of 100 end up with 20.
    const qreal radius = std::min(_radius * pixelsPerUnit, std::min(pixels.width(), pixels.height()) / 2.);
    const qreal border = _borderWidth * pixelsPerUnit;
    // Built from pixels and the capped radius, so boxes that come out alike share one bitmap. A
    // value that Paint newly depends on has to go in here too, or boxes that differ in it would
    // get the same bitmap.
    const std::string key =
        fmt::format("box {}x{} {} {} {} {} {}", pixels.width(), pixels.height(), radius, border, _color.rgba(),
                    (_bottomColor.isValid() ? _bottomColor : _color).rgba(), _borderColor.rgba());
    return {Pictures::Current().Cached(QString::fromStdString(key), [&] { return Paint(pixels, radius, border); }), {}};
}

QImage BoxItem::Paint(QSize pixels, qreal radius, qreal border) const {
    QImage image = BlankImage(pixels);
    // The rounding shrinks with the inset to keep the curves concentric: radius 10 at inset 4
    // gives 6. From an inset of 10 on, the corners are square.
    const auto outline = [&](qreal inset) {
        const qreal rounding = std::max(0., radius - inset);
        QPainterPath path;
        path.addRoundedRect(QRectF(image.rect()).adjusted(inset, inset, -inset, -inset), rounding, rounding);
        return path;
    };
    QLinearGradient gradient(0, 0, 0, pixels.height());
    gradient.setStops({{0, _color}, {1, _bottomColor.isValid() ? _bottomColor : _color}});

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Under a solid border the fill stops short, or it would show as a fringe around the corners.
    painter.fillPath(outline(_borderColor.alpha() == 255 ? border / 2 : 0), gradient);
    if (border > 0) {
        // A QPainterPath fills by the odd-even rule unless told otherwise, so the second, inner
        // outline cuts a hole and leaves a ring.
        QPainterPath ring = outline(0);
        ring.addPath(outline(border));
        painter.fillPath(ring, _borderColor);
    }
    return image;
}

}  // namespace lf
