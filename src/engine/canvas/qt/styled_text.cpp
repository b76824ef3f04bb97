/*
 * Turns tagged text into plain characters with format ranges, then breaks, aligns and paints it.
 * Parse feeds a TagReader, which collects characters and closes a range whenever a tag may change
 * the style. A TextBlock takes the result, breaks it in its constructor and keeps the block's
 * size. Align and Draw work on those finished lines, so another width or font needs a new block.
 */
#include "engine/canvas/qt/styled_text.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace lf {
namespace {

// In font sizes. The CJK fonts' own line height is far too loose for buttons and cards.
constexpr qreal LineHeight = 1.15;
constexpr qreal LineAdvance = 1.28;
constexpr qreal Baseline = 0.95;

// In shares of the width. A paragraph should not end on a stub of a line: narrower lines pass a few words down to it.
constexpr qreal StubLine = 0.2;
constexpr qreal NarrowerLines = 0.8;

// A value such as #11223380 becomes #80112233. Quotes are dropped, and an unknown name gives an
// invalid color, by which Apply rejects the tag.
QColor TagColor(QString value) {
    value.remove('"');
    // Tags put alpha last, Qt puts it first.
    if (value.startsWith('#') && value.size() == 9) value = '#' + value.right(2) + value.mid(1, 6);
    return QColor::fromString(value);
}

class TagReader {
public:
    void Append(QChar character) { _text.Characters += character == '\n' ? QChar(QChar::LineSeparator) : character; }

    // False when the text between the angle brackets is no tag.
    bool Apply(const QString& tag) {
        if (_isLiteral && tag != "/noparse") return false;
        // Must come before the state changes, so that the characters read so far keep the style
        // they were read under. If the tag turns out to be none, the run is merely split into two
        // ranges of the same format.
        CloseRange();
        if (tag == "noparse" || tag == "/noparse") {
            _isLiteral = tag == "noparse";
        } else if (tag == "b" || tag == "/b") {
            _isBold = tag == "b";
        } else if (tag == "br") {
            Append('\n');
        } else if (tag == "/color") {
            // A closing tag without an opening one is swallowed and changes nothing. Colors nest,
            // so closing one brings back the color around it.
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag.startsWith("color=") && TagColor(tag.mid(6)).isValid()) {
            _colors.push_back(TagColor(tag.mid(6)));
        } else {
            return false;
        }
        return true;
    }

    StyledText Finish() {
        CloseRange();
        return _text;
    }

private:
    // Covers the characters since the last call with the current style. In a<b>bc</b> the call at
    // <b> sees 0 to 1 with no style and stores nothing; the call at </b> stores start 1, length 2,
    // bold.
    void CloseRange() {
        const int end = static_cast<int>(_text.Characters.size());
        const int start = std::exchange(_rangeStart, end);
        QTextCharFormat format;
        if (_isBold) format.setFontWeight(QFont::Bold);
        if (!_colors.empty()) format.setForeground(_colors.back());
        if (end > start && format.propertyCount() > 0) _text.Formats.push_back({start, end - start, format});
    }

    StyledText _text;
    QList<QColor> _colors;
    int _rangeStart = 0;
    bool _isBold = false;
    bool _isLiteral = false;
};

// Qt may break between any two Korean syllables; readers expect breaks at spaces.
void KeepKoreanWordWhole(QTextLine& line, const QString& text) {
    const int end = line.textStart() + line.textLength();
    // Acts where the line ends inside a word: the next character is Hangul and the last one on the
    // line is no space.
    if (end >= text.size() || text[end].script() != QChar::Script_Hangul || text[end - 1].isSpace()) return;
    const auto space = static_cast<int>(text.lastIndexOf(' ', end - 1));
    // Shortens the line to end before its last space. A word that fills the line by itself has no
    // such space and stays broken.
    if (space > line.textStart()) line.setNumColumns(space - line.textStart());
}

}  // namespace

StyledText StyledText::Parse(const QString& tagged) {
    TagReader reader;
    for (qsizetype i = 0; i < tagged.size(); ++i) {
        // With no closing bracket, or with text that is no tag, just the < is kept as a character
        // and reading goes on right behind it. So in "1 < 2 <b>x" the first < stays text and <b>
        // still works.
        const qsizetype close = tagged[i] == '<' ? tagged.indexOf('>', i) : -1;
        if (close > i && reader.Apply(tagged.sliced(i + 1, close - i - 1))) {
            i = close;
        } else {
            reader.Append(tagged[i]);
        }
    }
    return reader.Finish();
}

StyledText StyledText::Literal(QString text) { return {text.replace('\n', QChar::LineSeparator), {}}; }

TextBlock::TextBlock(const StyledText& text, const Style& style, qreal width) : _layout(text.Characters, style.Font) {
    QTextOption option;
    option.setWrapMode(style.Wrap);
    option.setUseDesignMetrics(true);
    _layout.setTextOption(option);
    _layout.setFormats(text.Formats);
    _layout.setCacheEnabled(true);

    BreakLines(style, width);
    // At a width of 300, a wrapped line narrower than 60 causes a second try at 240. If that takes
    // more lines than before, the breaks at 300 are restored.
    if (style.Wrap != QTextOption::WordWrap || !HasStubLine(width)) return;
    const int lines = _layout.lineCount();
    BreakLines(style, width * NarrowerLines);
    if (_layout.lineCount() > lines) BreakLines(style, width);
}

void TextBlock::BreakLines(const Style& style, qreal width) {
    const qreal fontSize = style.Font.pixelSize();
    qreal top = 0;
    _size = {0, 0};
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(width);
        if (style.Wrap != QTextOption::NoWrap) KeepKoreanWordWhole(line, _layout.text());
        // Puts the baseline at a fixed share of the font size, whatever ascent the fonts on the
        // line have. At size 20 and spacing 1 the first baseline is at 19 and the next line starts
        // 25.6 lower, so two lines are 48.6 high.
        line.setPosition({0, top + fontSize * Baseline - line.ascent()});
        _size = {std::max(_size.width(), line.naturalTextWidth()), top + fontSize * LineHeight};
        top += fontSize * LineAdvance * style.LineSpacing;
    }
    _layout.endLayout();
}

bool TextBlock::HasStubLine(qreal width) const {
    for (int i = 1; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        // A line that follows a separator was ended by the text itself and may be short. The loop
        // starts at 1 because the first line has none before it.
        const bool isWrapped = _layout.text().at(line.textStart() - 1) != QChar::LineSeparator;
        if (isWrapped && line.naturalTextWidth() < width * StubLine) return true;
    }
    return false;
}

void TextBlock::Align(Qt::Alignment alignment) {
    const qreal share = alignment & Qt::AlignHCenter ? 0.5 : alignment & Qt::AlignRight ? 1 : 0;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        line.setPosition({(_size.width() - line.naturalTextWidth()) * share, line.y()});
    }
}

void TextBlock::Draw(QPainter& painter, QColor color, QColor outlineColor, qreal outlineWidth) const {
    if (outlineWidth > 0) {
        QPainterPath glyphs;
        for (const QGlyphRun& run : _layout.glyphRuns()) {
            const auto indexes = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                glyphs.addPath(run.rawFont().pathForGlyph(indexes[i]).translated(positions[i]));
            }
        }
        // The stroke is centred on the glyph's edge, so half of it falls inside. Twice the width
        // leaves the wanted width outside, and the text drawn next covers the inner half.
        painter.strokePath(glyphs, QPen(outlineColor, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    // The pen colors the characters that have no color range of their own.
    painter.setPen(color);
    _layout.draw(&painter, {});
}

}  // namespace lf
