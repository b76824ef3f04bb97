/*
 * Turns the SVG art in the resources into bitmaps and remembers what it has made. Raster draws
 * through Renderer, which parses the text that Source reads and recolours, and the finished bitmap
 * goes through Cached. Parsed pictures and bitmaps may be evicted and are then made again, while
 * natural sizes stay as long as the object does.
 */
#include "engine/canvas/qt/pictures.h"

#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "engine/canvas/qt/raster_item.h"
#include "engine/canvas/qt/stage.h"
#include "engine/canvas/qt/without_paint_engine.h"
#include "engine/core/log.h"

namespace lf {
namespace {

// At four bytes a pixel this holds 2,621,440 pixels, shared by the sizes and tints of every
// picture.
constexpr qsizetype BudgetBytes = 10 << 20;
constexpr qsizetype ParsedPicturesKept = 32;

QByteArray ReadArt(const QString& file) {
    QFile source(":/assets/art/" + file);
    return source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

// In one pass, so that a palette may swap two colours.
QByteArray Recolored(const QByteArray& svg, const QJsonObject& palette) {
    QHash<QString, QString> replacements;
    for (auto entry = palette.begin(); entry != palette.end(); ++entry) {
        replacements[entry.key().toLower()] = entry.value().toString();
    }

    const QString text = QString::fromUtf8(svg);
    QString result;
    qsizetype copied = 0;
    // With #fff mapped to #000 and #000 to #fff, "#fff #000" becomes "#000 #fff", since replaced
    // text is not searched again. A colour is looked up in lower case, and one that the palette
    // lacks keeps its own spelling.
    for (const auto& color : QRegularExpression("#[0-9a-fA-F]{3,6}\\b").globalMatch(text)) {
        result += text.sliced(copied, color.capturedStart() - copied);
        result += replacements.value(color.captured().toLower(), color.captured());
        copied = color.capturedEnd();
    }
    return (result + text.sliced(copied)).toUtf8();
}

}  // namespace

Pictures& Pictures::Current() { return Stage::Current().Art; }

Pictures::Pictures()
    : _palettes(QJsonDocument::fromJson(ReadArt("palettes.json")).object()),
      _renderers(ParsedPicturesKept),
      _bitmaps(BudgetBytes) {}

Pictures::~Pictures() = default;

QImage Pictures::Raster(const QString& name, QSize pixels, QColor tint) {
    if (pixels.isEmpty()) return {};
    const QString key = QString("%1 %2x%3 %4").arg(name).arg(pixels.width()).arg(pixels.height()).arg(tint.rgba());
    return Cached(key, [&] {
        // The untinted bitmap is cached under its own key, so while it is kept, another tint at
        // that size needs no SVG drawing. The inner call asks for white, so it goes no deeper.
        if (tint != Qt::white) return Tinted(Raster(name, pixels), tint);
        QImage image = BlankImage(pixels);
        QPainter painter(&image);
        Renderer(name).render(&painter);
        painter.end();
        return image;
    });
}

QByteArray Pictures::Source(const QString& name) const {
    // "ui/star@night" reads ui/star.svg with the palette "night"; without an @ the palette is
    // empty and the text is returned as read.
    const QString file = name.section('@', 0, 0) + ".svg";
    const QString palette = name.section('@', 1);
    QByteArray svg = ReadArt(file);
    if (svg.isEmpty()) Log::Error(fmt::format("There is no picture art/{}", file.toStdString()));
    if (palette.isEmpty()) return svg;
    if (!_palettes.contains(palette))
        Log::Error(fmt::format("art/palettes.json lacks the palette of {}", name.toStdString()));
    // A missing palette gives an empty object here, so the picture keeps its own colours.
    return Recolored(svg, _palettes[palette].toObject());
}

QSizeF Pictures::NaturalSize(const QString& name) {
    if (!_naturalSizes.contains(name)) _naturalSizes[name] = Renderer(name).viewBoxF().size();
    return _naturalSizes[name];
}

QImage Pictures::Cached(const QString& key, const std::function<QImage()>& make) {
    if (const QImage* kept = _bitmaps.object(key)) return *kept;
    const QImage image = WithoutPaintEngine(make());
    // QCache deletes at once an object that costs more than the whole budget, so the local image
    // is returned, not the cached one.
    _bitmaps.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QImage Pictures::Tinted(QImage image, QColor tint) {
    // Both sides must be premultiplied. Red at alpha 128 becomes red 128, alpha 128, and an opaque
    // white pixel times that gives the same.
    const QRgb by = qPremultiply(tint.rgba());
    // Asking for writable bits detaches this copy, so the cached bitmap that it shares pixels with
    // is not tinted too.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    for (QRgb& pixel : std::span(pixels, image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                      qAlpha(pixel) * qAlpha(by) / 255);
    }
    return image;
}

QSvgRenderer& Pictures::Renderer(const QString& name) {
    if (QSvgRenderer* kept = _renderers.object(name)) return *kept;
    auto* renderer = new QSvgRenderer;
    // Kept before it is loaded, so a picture that fails stays as an empty renderer and is not read
    // and logged again while it is cached.
    _renderers.insert(name, renderer);
    const QByteArray svg = Source(name);
    if (!svg.isEmpty() && !renderer->load(svg))
        Log::Error(fmt::format("The picture {} is not valid SVG", name.toStdString()));
    return *renderer;
}

}  // namespace lf
