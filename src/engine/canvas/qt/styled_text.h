#pragma once

#include <QColor>
#include <QTextLayout>

namespace lf {

// A text with its tags turned into format ranges. Known tags are <color=#rrggbb[aa]> or <color=name>, <b>, <br> and
// <noparse>; anything else in angle brackets is ordinary text.
struct StyledText {
    static StyledText Parse(const QString& tagged);
    static StyledText Literal(QString text);

    QString Characters;
    QList<QTextLayout::FormatRange> Formats;
};

// A styled text broken into lines at one font size.
class TextBlock {
public:
    struct Style {
        QFont Font;
        qreal LineSpacing = 1;
        QTextOption::WrapMode Wrap = QTextOption::NoWrap;
    };

    TextBlock(const StyledText& text, const Style& style, qreal width);

    QSizeF Size() const { return _size; }
    // Aligns the lines within the block's own width.
    void Align(Qt::Alignment alignment);
    void Draw(QPainter& painter, QColor color, QColor outlineColor, qreal outlineWidth) const;

private:
    void BreakLines(const Style& style, qreal width);
    bool HasStubLine(qreal width) const;

    QTextLayout _layout;
    QSizeF _size;
};

}  // namespace lf
