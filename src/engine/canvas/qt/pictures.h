#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <functional>

class QSvgRenderer;

namespace lf {

// The game's SVG art as bitmaps. A picture is named "group/name", or "group/name@palette" to recolour it. Bitmaps are
// kept until a memory budget is reached, then the least recently used go. An unknown name is logged once and is empty.
class Pictures {
public:
    static Pictures& Current();

    Pictures();
    ~Pictures();

    // The picture stretched to `pixels` and multiplied by `tint`; premultiplied.
    QImage Raster(const QString& name, QSize pixels, QColor tint = Qt::white);
    // The SVG text with the palette applied.
    QByteArray Source(const QString& name) const;
    // The size of the view box.
    QSizeF NaturalSize(const QString& name);
    // The parsed picture; good until another is asked for.
    QSvgRenderer& Renderer(const QString& name);

    // Keeps any other bitmap under the same budget.
    QImage Cached(const QString& key, const std::function<QImage()>& make);

    static QImage Tinted(QImage image, QColor tint);

private:
    QJsonObject _palettes;
    QHash<QString, QSizeF> _naturalSizes;
    QCache<QString, QSvgRenderer> _renderers;
    QCache<QString, QImage> _bitmaps;
};

}  // namespace lf
