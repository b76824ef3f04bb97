/*
 * Holds what QML sets on pictures, icons and boxes and what their Rasterize then reads. Most
 * properties are bare members that announce a write through `changed`; the colour of a picture and
 * the size of an icon have setters, because they also drive the alpha and the implicit size.
 */
#pragma once

#include "engine/canvas/qt/raster_item.h"

namespace lf {

// `Image`: one picture of the game's art, tinted, nine-sliced or partly filled.
class ImageItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER Picture NOTIFY changed)
    Q_PROPERTY(QColor color READ Tint WRITE SetTint NOTIFY colorChanged)
    Q_PROPERTY(bool stretch MEMBER _stretch NOTIFY changed)
    Q_PROPERTY(qreal slice MEMBER _slice NOTIFY changed)
    Q_PROPERTY(bool mirror MEMBER _mirror NOTIFY changed)
    Q_PROPERTY(bool grayscale MEMBER _grayscale NOTIFY changed)
    Q_PROPERTY(float fill MEMBER Fill NOTIFY changed)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY changed)

public:
    enum FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };
    Q_ENUM(FillMode)

    QColor Tint() const { return _tint; }
    void SetTint(QColor tint);

    // Nothing is drawn while this is empty. Assigning it or Fill directly from C++ emits no
    // `changed`, unlike a write through the property.
    QString Picture;
    // The share that is shown: nothing at 0 or below, the whole picture from 1 up.
    float Fill = 1;

Q_SIGNALS:
    void colorChanged();

protected:
    Raster Rasterize(qreal pixelsPerUnit) override;

private:
    QImage Sliced(QSize pixels, qreal pixelsPerUnit) const;
    QImage PartlyFilled(const QImage& whole) const;

    QColor _tint = Qt::white;
    // Side of the corner cells in the item's units. Above 0 the picture takes up the whole
    // element, whatever `_stretch` says.
    qreal _slice = 0;
    FillMode _fillMode = LeftToRight;
    bool _stretch = false;
    bool _mirror = false;
    bool _grayscale = false;
};

// `Icon`: a square picture. There are thousands, which is why it is no QML widget.
class IconItem : public ImageItem {
    Q_OBJECT
    Q_PROPERTY(int size READ Side WRITE SetSide NOTIFY sideChanged)

public:
    // SetSide returns early when the side stays the same, so the implicit size for the default has
    // to be set here.
    IconItem() { setImplicitSize(_side, _side); }

    int Side() const { return _side; }
    void SetSide(int side);

Q_SIGNALS:
    void sideChanged();

private:
    int _side = 64;
};

// `Box`: a rounded rectangle whose edges stay smooth on the software renderer.
class BoxItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)
    Q_PROPERTY(QColor bottomColor MEMBER _bottomColor NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER _borderColor NOTIFY changed)
    Q_PROPERTY(qreal borderWidth MEMBER _borderWidth NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)

protected:
    Raster Rasterize(qreal pixelsPerUnit) override;

private:
    // Takes pixels, with the radius already capped by Rasterize.
    QImage Paint(QSize pixels, qreal radius, qreal border) const;

    QColor _color = Qt::white;
    // Invalid until set, which makes the box plain `_color` from top to bottom.
    QColor _bottomColor;
    QColor _borderColor = Qt::black;
    qreal _borderWidth = 0;
    qreal _radius = 0;
};

}  // namespace lf
