/*
 * Measures text and paints it in two separate passes. updatePolish derives the implicit size from
 * the text at its full font size; Rasterize later shrinks the text, and cuts it if asked to, for
 * the size that the item really got. A change of text or style goes through Remeasure, which drops
 * the old measurement and asks for a polish, and a hidden label waits for its measurement until it
 * is shown. Finished bitmaps are kept in the current stage's cache, where labels that look alike
 * find the same one.
 */
#include "engine/canvas/qt/label_item.h"

#include <QPainter>
#include <cmath>

#include "engine/canvas/qt/stage.h"
#include "engine/canvas/qt/without_paint_engine.h"

namespace lf {
namespace {

constexpr qreal DefaultMinSizeShare = 0.6;
constexpr qreal Unbounded = 1e6;
// Slack in the item's units, so that a rounding difference does not cost a font size.
constexpr qreal FitTolerance = 0.75;
// Accents and descenders reach a little outside their line.
constexpr qreal OverhangShare = 0.25;

}  // namespace

LabelItem::LabelItem() {
    connect(this, &LabelItem::textChanged, this, &LabelItem::Remeasure);
    connect(this, &LabelItem::styleChanged, this, &LabelItem::Remeasure);
    // Remeasure asks for a polish only if a measurement was there to drop. A new label has none,
    // so the first polish is requested here.
    polish();
}

void LabelItem::SetTint(QColor tint) {
    const QColor before = std::exchange(_tint, tint);
    SetAlpha(tint.alphaF());
    if (before.rgb() != tint.rgb()) Q_EMIT changed();
    if (before != tint) Q_EMIT colorChanged();
}

QString LabelItem::PlainText() const { return Styled().Characters.replace(QChar::LineSeparator, '\n'); }

// With Elides set, Fitted has cut the text already, so this is true only if even the cut text is
// too large.
bool LabelItem::Spills() const { return !Text.isEmpty() && !Holds(*Fitted()); }

QRectF LabelItem::TextBounds() const { return Place(*Fitted()); }

void LabelItem::Remeasure() {
    Q_EMIT changed();
    // Several changes in a row ask for one polish, since just the first of them finds the flag
    // set.
    if (std::exchange(_isMeasured, false)) polish();
}

RasterItem::Raster LabelItem::Rasterize(qreal pixelsPerUnit) {
    if (Text.isEmpty()) return {};
    // Whatever Paint comes to depend on has to be added here, or a label would be given a bitmap
    // made for another look. The alpha of the tint is left out because it is not painted in.
    const std::string look =
        fmt::format("{} {}x{} {} {} {} {} {} {} {} {} {} {} {} {} {} ", pixelsPerUnit, width(), height(), FontSize,
                    _minSize, _bold, _wrap, IsLiteral, Elides, _lineSpacing, _tint.rgb(), _outlineColor.rgba(),
                    _outlineWidth, _align, _verticalAlign, Stage::Current().FontFamily().toStdString());
    const QString key = QString::fromStdString(look) + Text;
    auto& kept = Stage::Current().LabelRasters;
    if (const Raster* known = kept.object(key)) return *known;
    const Raster raster = Paint(pixelsPerUnit);
    // The cache takes over the new object, at a cost of its size in bytes. The local copy is
    // returned, so the result does not depend on the entry being kept.
    kept.insert(key, new Raster(raster), raster.Pixels.sizeInBytes());
    return raster;
}

RasterItem::Raster LabelItem::Paint(qreal pixelsPerUnit) const {
    const auto block = Fitted();
    block->Align(Qt::Alignment(_align));
    // Rounded up to whole pixels, so the margin does not shift the text against the pixel grid. A
    // font size of 36 without outline needs 9 units; at 1.5 pixels per unit that is 13.5, made 14
    // pixels.
    const qreal margin = std::ceil((_outlineWidth + FontSize * OverhangShare) * pixelsPerUnit) / pixelsPerUnit;
    const QRectF area = Place(*block).adjusted(-margin, -margin, margin, margin);

    QImage image = BlankImage((area.size() * pixelsPerUnit).toSize());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(margin, margin);
    block->Draw(painter, _tint.rgb(), _outlineColor, _outlineWidth);
    painter.end();
    return {WithoutPaintEngine(image), area.topLeft()};
}

void LabelItem::updatePolish() {
    if (_isMeasured || !isVisible()) return;
    const StyledText text = Styled();
    const QSizeF natural = TextBlock(text, StyleAt(FontSize, QTextOption::NoWrap), Unbounded).Size();
    // Rounding up keeps a text from wrapping at its own implicit width: 412.3 becomes 413. With a
    // `_maxWidth` of 300 it becomes 300, and a label that wraps is then measured again at the
    // width it got.
    setImplicitWidth(std::min(std::ceil(natural.width()), _maxWidth > 0 ? _maxWidth : Unbounded));

    // The width is final now, whether it is the implicit one or a given one.
    const bool wraps = _wrap && width() > 0 && width() < natural.width();
    const QSizeF wrapped =
        wraps ? TextBlock(text, StyleAt(FontSize, QTextOption::WrapAtWordBoundaryOrAnywhere), width()).Size() : natural;
    // Set after the width, not before: setImplicitWidth can lead through geometryChange to
    // Remeasure, which would clear the flag and ask for yet another polish.
    _isMeasured = true;
    setImplicitHeight(std::ceil(wrapped.height()));
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (_wrap && now.width() != before.width()) Remeasure();
}

void LabelItem::itemChange(ItemChange change, const ItemChangeData& data) {
    RasterItem::itemChange(change, data);
    // A label that was hidden at its polish left updatePolish unmeasured, so showing it has to ask
    // again.
    if (change == ItemVisibleHasChanged && data.boolValue && !_isMeasured) polish();
}

StyledText LabelItem::Styled() const { return IsLiteral ? StyledText::Literal(Text) : StyledText::Parse(Text); }

TextBlock::Style LabelItem::StyleAt(int fontSize, QTextOption::WrapMode wrap) const {
    QFont font(Stage::Current().FontFamily());
    font.setPixelSize(std::max(1, fontSize));
    font.setBold(_bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The mode passed in counts only for labels that wrap.
    return {font, _lineSpacing, _wrap ? wrap : QTextOption::NoWrap};
}

std::unique_ptr<TextBlock> LabelItem::Fitted() const {
    const StyledText text = Styled();
    // By default 60 percent of the font size, so 36 may shrink to 22. A `_minSize` above the font
    // size is lowered to it, and the loop is then skipped.
    const int smallest = _minSize > 0 ? std::min(_minSize, FontSize) : qRound(FontSize * DefaultMinSizeShare);
    // Large sizes fall in bigger steps to save layouts: 36, 34, 32, 30, 28, then 27 and on by one.
    // Lines break between words here, so a word too wide for the label forces a smaller size.
    for (int size = FontSize; size > smallest; size -= 1 + size / 30) {
        auto block = std::make_unique<TextBlock>(text, StyleAt(size, QTextOption::WordWrap), width());
        if (Holds(*block)) return block;
    }

    // Only at the smallest size is a word broken, or the text cut.
    const auto style = StyleAt(smallest, QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto block = std::make_unique<TextBlock>(text, style, width());
    return Elides && !Holds(*block) ? Elided(text, style) : std::move(block);
}

std::unique_ptr<TextBlock> LabelItem::Elided(const StyledText& text, const TextBlock::Style& style) const {
    const auto cutAt = [&](qsizetype length) {
        // A character outside the basic plane takes two code units. Cutting between them would
        // leave half a character before the ellipsis.
        if (length > 0 && text.Characters[length - 1].isHighSurrogate()) --length;
        const StyledText cut{text.Characters.left(length) + u'…', text.Formats};
        return std::make_unique<TextBlock>(cut, style, width());
    };
    // Binary search: `fits` is a length known to fit, or 0, and `tooLong` one that does not. If 6
    // of 10 characters fit, it tries 5, 7 and 6 and stops at 6. When nothing fits, the ellipsis
    // stands alone.
    qsizetype fits = 0;
    for (qsizetype tooLong = text.Characters.size(); tooLong - fits > 1;) {
        const qsizetype middle = (fits + tooLong) / 2;
        (Holds(*cutAt(middle)) ? fits : tooLong) = middle;
    }
    return cutAt(fits);
}

bool LabelItem::Holds(const TextBlock& block) const {
    return block.Size().width() <= width() + FitTolerance && block.Size().height() <= height() + FitTolerance;
}

QRectF LabelItem::Place(const TextBlock& block) const {
    // Negative when the text is larger than the item, so centred text sticks out evenly: 120 in a
    // width of 100 starts at -10.
    const QSizeF spare = size() - block.Size();
    const qreal x = _align & Qt::AlignHCenter ? spare.width() / 2 : _align & Qt::AlignRight ? spare.width() : 0;
    const qreal y = _verticalAlign & Qt::AlignVCenter  ? spare.height() / 2
                    : _verticalAlign & Qt::AlignBottom ? spare.height()
                                                       : 0;
    return {{x, y}, block.Size()};
}

}  // namespace lf
