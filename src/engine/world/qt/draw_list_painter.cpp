#include "engine/world/qt/draw_list_painter.h"

#include <algorithm>

namespace lf {
namespace {

constexpr int StripRows = 94;
// Effects come and go in a moment and at every size; sharper rasters of them would cost hitches and show nothing.
constexpr float LargestEffectRaster = 256;
// A copy is of the whole picture, which in a close-up would be far more than is in sight.
constexpr float LargestFittedSide = 512;
constexpr QRgb BarFrameColor = 0x1b1533;
constexpr QRgb BarTrailColor = 0xfff3d6;
constexpr float BarFrameShare = 0.22f;
constexpr float HazeShare = 0.26f;  // of the screen's height
constexpr int HazeBands = 48;
constexpr float HazeOpacity = 0.8f;

bool IsBehind(const DrawList::Sprite* a, const DrawList::Sprite* b) {
    if (a->Layer != b->Layer) return a->Layer < b->Layer;
    if (a->Layer == EDrawLayer::Standing && a->Depth != b->Depth) return a->Depth > b->Depth;
    return a < b;  // as listed
}

// Qt hands any fill of about a hundred rows or more to its thread pool, and waking that costs several times the fill
// itself. So what is taller is painted in strips. `toDevice` is set for `paint`.
void PaintInStrips(QPainter& painter, const QTransform& toDevice, const QRectF& bounds, const auto& paint) {
    const QRect rows = toDevice.mapRect(bounds).toAlignedRect() & painter.window();
    if (rows.isEmpty()) return;
    const bool isTall = rows.height() > StripRows;
    for (int top = rows.top(); top <= rows.bottom(); top += StripRows) {
        if (isTall) {
            painter.setWorldTransform({});
            painter.setClipRect(rows.left(), top, rows.width(), StripRows);
        }
        painter.setWorldTransform(toDevice);
        paint();
    }
    if (isTall) painter.setClipping(false);
}

void PaintFloors(QPainter& painter, const DrawList& list, glm::vec2 screenSize) {
    const QRectF screen(0, 0, screenSize.x, screenSize.y);
    const QTransform toDevice = painter.worldTransform();
    painter.fillRect(screen, QColor(list.Backdrop.Value));
    for (const auto& floor : list.Floors) {
        QPolygonF polygon;
        for (const glm::vec2 corner : floor.Corners) polygon << QPointF(corner.x, corner.y);
        painter.setBrush(QColor(floor.Color.Value));
        PaintInStrips(painter, toDevice, polygon.boundingRect(), [&] { painter.drawPolygon(polygon); });
    }
}

// Distance sinks into the night. Flat bands fill several times faster than a gradient.
void PaintHaze(QPainter& painter, Rgb color, glm::vec2 screenSize) {
    const float bandHeight = screenSize.y * HazeShare / HazeBands;
    QColor haze(color.Value);
    for (int band = 0; band < HazeBands; ++band) {
        const float distance = 1 - static_cast<float>(band) / HazeBands;
        haze.setAlphaF(HazeOpacity * distance * distance);
        painter.fillRect(QRectF(0, static_cast<float>(band) * bandHeight, screenSize.x, bandHeight), haze);
    }
}

void PaintBar(QPainter& painter, const DrawList::Bar& bar) {
    const glm::vec2 corner = bar.Center - bar.Size / 2.0f;
    const QRectF frame(corner.x, corner.y, bar.Size.x, bar.Size.y);
    const double border = bar.Size.y * BarFrameShare;
    const QRectF inside = frame.adjusted(border, border, -border, -border);
    const auto part = [&](float across, float down) {
        return QRectF(inside.topLeft(), QSizeF(inside.width() * across, inside.height() * down));
    };
    painter.fillRect(frame, QColor(BarFrameColor));
    painter.fillRect(part(bar.Trail, 1), QColor(BarTrailColor));
    painter.fillRect(part(bar.Filled, 1), QColor(bar.Color.Value));
    painter.fillRect(part(bar.Filled, 0.4f), QColor(bar.Color.Value).lighter(130));
}

}  // namespace

void DrawListPainter::Paint(QPainter& painter, const DrawList& list, glm::vec2 screenSize) {
    _sprites.BeginFrame();
    _order.clear();
    for (const auto& sprite : list.Sprites) _order.push_back(&sprite);
    std::ranges::sort(_order, IsBehind);
    auto next = _order.begin();
    const auto paintThrough = [&](EDrawLayer layer) {
        for (; next != _order.end() && (*next)->Layer <= layer; ++next) PaintSprite(painter, **next);
        ResetBrushwork(painter);
    };

    painter.save();
    _toDevice = painter.worldTransform();
    _pixelsPerUnit = static_cast<float>(painter.deviceTransform().m11());
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    PaintFloors(painter, list, screenSize);
    paintThrough(EDrawLayer::Air);
    PaintHaze(painter, list.Backdrop, screenSize);
    for (const auto& bar : list.Bars) PaintBar(painter, bar);
    paintThrough(EDrawLayer::Numbers);
    for (const auto& text : list.Texts) PaintText(painter, text);
    painter.restore();
    _sprites.EndFrame();
}

void DrawListPainter::PaintSprite(QPainter& painter, const DrawList::Sprite& sprite) {
    const glm::mat3x2& at = sprite.Placement;
    const float side = std::max(glm::length(at[0]), glm::length(at[1])) * _pixelsPerUnit;
    if (side < 1) return;
    const QTransform toDevice = QTransform(at[0].x, at[0].y, at[1].x, at[1].y, at[2].x, at[2].y) * _toDevice;
    painter.setOpacity(sprite.Style.Opacity);
    painter.setCompositionMode(sprite.Style.Glows ? QPainter::CompositionMode_Plus
                                                  : QPainter::CompositionMode_SourceOver);
    if (sprite.IsBlur) return PaintBlur(painter, sprite, toDevice.mapRect(QRectF(0, 0, 1, 1)));

    const bool isEffect = sprite.Layer == EDrawLayer::GroundEffect || sprite.Layer == EDrawLayer::Air;
    // What lies on the ground or stands unturned keeps its shape from frame to frame; swinging limbs do not.
    const bool isTurning = toDevice.m12() != 0 || toDevice.m21() != 0;
    if (!isEffect && !(isTurning && sprite.Layer == EDrawLayer::Standing) && side <= LargestFittedSide) {
        const auto [image, topLeft] = _sprites.Fitted(sprite.Id, side, sprite.Style, toDevice);
        if (!image) return;
        PaintInStrips(painter, {}, QRectF(topLeft, image->size()), [&] { painter.drawImage(topLeft, *image); });
        return;
    }
    const auto& raster = _sprites.Get(sprite.Id, isEffect ? std::min(side, LargestEffectRaster) : side, sprite.Style);
    if (raster.Image.isNull()) return;
    PaintInStrips(painter, toDevice, raster.Area, [&] { painter.drawImage(raster.Area, raster.Image); });
}

// Copying pixels one to one takes a third of the time of scaling them, and the lights cover much of the screen.
void DrawListPainter::PaintBlur(QPainter& painter, const DrawList::Sprite& sprite, const QRectF& onDevice) {
    const QImage& image = _sprites.Stretched(sprite.Id, onDevice.size().toSize(), sprite.Style.Tint);
    QRect place = image.rect();
    place.moveCenter(onDevice.center().toPoint());
    PaintInStrips(painter, {}, place, [&] { painter.drawImage(place.topLeft(), image); });
}

void DrawListPainter::PaintText(QPainter& painter, const DrawList::Text& text) {
    const int height = GlyphRasters::HeightFor(text.Height * _pixelsPerUnit);
    const float scale = text.Height / static_cast<float>(height);
    float width = 0;
    for (const char letter : text.Letters) width += _glyphs.Get(letter, height, text.Color).Advance * scale;

    painter.setOpacity(text.Opacity);
    float left = text.Center.x - width / 2;
    for (const char letter : text.Letters) {
        const auto& glyph = _glyphs.Get(letter, height, text.Color);
        QRectF place({}, QSizeF(glyph.Image.size()) * scale);
        place.moveCenter({left + glyph.Advance * scale / 2, text.Center.y});
        if (letter != ' ') painter.drawImage(place, glyph.Image);
        left += glyph.Advance * scale;
    }
}

void DrawListPainter::ResetBrushwork(QPainter& painter) const {
    painter.setWorldTransform(_toDevice);
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

}  // namespace lf
