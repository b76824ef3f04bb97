/*
 * Draws single letters with a dark outline and a vertical shine, and keeps the images by height,
 * letter and colour. Text sizes go through HeightFor first and then to Get, so that sizes close
 * together share images. Nothing leaves the map, so its size rests on how few heights and colours
 * are asked for.
 */
#include "engine/world/qt/glyph_rasters.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/canvas/qt/without_paint_engine.h"

namespace lf {
namespace {

constexpr QRgb OutlineColor = 0x1b1533;
constexpr double OutlineShare = 0.26;
constexpr double FatteningShare = 0.05;

GlyphRasters::Glyph Render(char letter, int height, QColor color) {
    QFont font("Noto Sans CJK KR");
    font.setBold(true);
    font.setPixelSize(height);
    const QChar character = QLatin1Char(letter);
    const double advance = QFontMetricsF(font).horizontalAdvance(character);
    const double outline = height * OutlineShare;

    // Half of the outline's pen lies outside the letter on either side, so the width grows by one
    // whole outline.
    QImage image(static_cast<int>(advance + outline) + 3, static_cast<int>(height * 0.8 + outline) + 3,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    path.addText((image.width() - advance) / 2, image.height() / 2.0 + height * 0.37, font, character);
    QLinearGradient shine(0, 0, 0, image.height());
    shine.setColorAt(0.2, color.lighter(140));
    shine.setColorAt(0.65, color);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline goes first, since the filled letter must cover the inner half of its stroke.
    painter.strokePath(path, QPen(QColor(OutlineColor), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(QPen(shine, height * FatteningShare, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shine);
    painter.drawPath(path);
    painter.end();
    return {WithoutPaintEngine(image), static_cast<float>(advance + height * FatteningShare)};
}

}  // namespace

int GlyphRasters::HeightFor(float pixels) {
    // Rounds up to half octaves: 50 pixels give 11.3, so 12, and a height of 64. The clamp limits
    // heights to 8 to 181.
    const float halfOctaves = std::ceil(std::log2(std::clamp(pixels, 8.0f, 180.0f)) * 2);
    return static_cast<int>(std::exp2(halfOctaves / 2));
}

const GlyphRasters::Glyph& GlyphRasters::Get(char letter, int height, Rgb color) {
    // The cast through uint8_t keeps a negative char from spreading its sign over the height bits.
    const uint64_t key =
        static_cast<uint64_t>(height) << 32 | uint64_t{static_cast<uint8_t>(letter)} << 24 | color.Value;
    const auto [place, isNew] = _glyphs.try_emplace(key);
    if (isNew) place->second = Render(letter, height, QColor(color.Value));
    return place->second;
}

}  // namespace lf
