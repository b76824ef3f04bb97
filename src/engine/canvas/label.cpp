/*
 * Reads and writes go straight to the LabelItem behind the component, so the item holds the text
 * and its style and no copy is kept here. The questions about measured text, TextRect and Spills,
 * lay the item out before they ask.
 */
#include "engine/canvas/label.h"

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/label_item.h"
#include "engine/canvas/qt/stage.h"

namespace lf {

std::string Label::Text() const { return ItemAs<LabelItem>().Text.toStdString(); }

void Label::SetText(std::string_view text) {
    Assign(ItemAs<LabelItem>(), &LabelItem::Text, ToQt(text), &LabelItem::textChanged);
}

std::string Label::PlainText() const { return ItemAs<LabelItem>().PlainText().toStdString(); }

Color Label::Tint() const { return FromQt(ItemAs<LabelItem>().Tint()); }

void Label::SetTint(Color color) { ItemAs<LabelItem>().SetTint(ToQt(color)); }

void Label::SetAlpha(float alpha) {
    Color tint = Tint();
    tint.a = alpha;
    SetTint(tint);
}

void Label::SetFontSize(int size) { Assign(ItemAs<LabelItem>(), &LabelItem::FontSize, size, &LabelItem::styleChanged); }

void Label::SetLiteral(bool isLiteral) {
    Assign(ItemAs<LabelItem>(), &LabelItem::IsLiteral, isLiteral, &LabelItem::styleChanged);
}

Rect Label::TextRect() const {
    auto& stage = Stage::Current();
    auto& item = ItemAs<LabelItem>();
    // Without this the bounds could still belong to the text or font size before the last change.
    stage.LayOut(item);
    // Items have y down, so the bottom left corner becomes the low corner of the canvas rectangle.
    const QRectF area = item.mapRectToItem(&stage.Root(), item.TextBounds());
    return {ToCanvasPoint(area.bottomLeft()), ToCanvasPoint(area.topRight())};
}

bool Label::Spills() const {
    Stage::Current().LayOut(ItemAs<LabelItem>());
    return ItemAs<LabelItem>().Spills();
}

}  // namespace lf
