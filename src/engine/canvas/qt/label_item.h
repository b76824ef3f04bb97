#pragma once

#include <memory>

#include "engine/canvas/qt/raster_item.h"
#include "engine/canvas/qt/styled_text.h"

namespace lf {

// `Label`: text that takes its own size, or shrinks and wraps to fit the size it is given. Setting the text only
// stores it; it is measured when the label is next laid out while visible.
class LabelItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER Text NOTIFY textChanged)
    Q_PROPERTY(int textKey MEMBER TextKey)
    Q_PROPERTY(int size MEMBER FontSize NOTIFY styleChanged)
    Q_PROPERTY(int minSize MEMBER _minSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold MEMBER _bold NOTIFY styleChanged)
    Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY styleChanged)
    Q_PROPERTY(bool literal MEMBER IsLiteral NOTIFY styleChanged)
    Q_PROPERTY(bool elide MEMBER Elides NOTIFY styleChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER _lineSpacing NOTIFY styleChanged)
    Q_PROPERTY(qreal maxWidth MEMBER _maxWidth NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ Tint WRITE SetTint NOTIFY colorChanged)
    Q_PROPERTY(QColor outlineColor MEMBER _outlineColor NOTIFY changed)
    Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY changed)
    Q_PROPERTY(int align MEMBER _align NOTIFY changed)
    Q_PROPERTY(int verticalAlign MEMBER _verticalAlign NOTIFY changed)

public:
    static constexpr int NoKey = -1;

    LabelItem();

    QColor Tint() const { return _tint; }
    void SetTint(QColor tint);
    // The characters that are drawn, without tags.
    QString PlainText() const;
    // Whether the text does not fit even at the smallest size.
    bool Spills() const;
    // Where the text is drawn, in the item's units.
    QRectF TextBounds() const;
    void Remeasure();

    QString Text;
    int TextKey = NoKey;
    int FontSize = 36;
    bool IsLiteral = false;
    bool Elides = false;

Q_SIGNALS:
    void textChanged();
    void styleChanged();
    void colorChanged();

protected:
    Raster Rasterize(qreal pixelsPerUnit) override;
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    Raster Paint(qreal pixelsPerUnit) const;
    StyledText Styled() const;
    TextBlock::Style StyleAt(int fontSize, QTextOption::WrapMode wrap) const;
    std::unique_ptr<TextBlock> Fitted() const;
    std::unique_ptr<TextBlock> Elided(const StyledText& text, const TextBlock::Style& style) const;
    bool Holds(const TextBlock& block) const;
    QRectF Place(const TextBlock& block) const;

    QColor _tint = Qt::white;
    QColor _outlineColor = Qt::black;
    qreal _outlineWidth = 0;
    qreal _lineSpacing = 1;
    qreal _maxWidth = 0;
    int _minSize = 0;
    int _align = Qt::AlignHCenter;
    int _verticalAlign = Qt::AlignVCenter;
    bool _bold = false;
    bool _wrap = false;
    bool _isMeasured = false;
};

}  // namespace lf
