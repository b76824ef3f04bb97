#include "engine/canvas/text_field.h"

#include "engine/canvas/elements.h"
#include "engine/canvas/qt/control_items.h"
#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/stage.h"

namespace lf {

std::string TextField::Text() const {
    return ItemAs<TextFieldItem>().Editor->property("text").toString().toStdString();
}

void TextField::SetText(std::string_view text) {
    ItemAs<TextFieldItem>().Editor->setProperty("text", ToQt(text));
    AnnounceChange();
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    ItemAs<TextFieldItem>().Editor->setProperty("text", ToQt(text));
    _announced = Text();
}

void TextField::SetCharacterLimit(int limit) { ItemAs<TextFieldItem>().Editor->setProperty("maximumLength", limit); }

SceneObject& TextField::Placeholder() const { return Element(*this, "Placeholder"); }

bool TextField::IsEditing() const { return ItemAs<TextFieldItem>().Editor->hasFocus(); }

void TextField::BeginEditing() {
    QQuickItem* editor = ItemAs<TextFieldItem>().Editor;
    editor->forceActiveFocus();
    Stage::Current().Editor = editor;
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Losing the focus commits a syllable that is still being composed.
    ItemAs<TextFieldItem>().Editor->setFocus(false);
    Stage::Current().Editor = nullptr;
    AnnounceChange();
    EditEnded.Emit(Text());
}

TextField::TextField() {
    Assign(ItemAs<TextFieldItem>(), &TextFieldItem::FontFamily, Stage::Current().FontFamily(),
           &TextFieldItem::fontFamilyChanged);
    _announced = Text();
}

void TextField::OnPointerDown(Vec2 point) {
    Selectable::OnPointerDown(point);
    if (!AcceptsInteraction()) return;
    BeginEditing();
    QQuickItem* editor = ItemAs<TextFieldItem>().Editor;
    const qreal x = editor->mapFromItem(&Stage::Current().Root(), ToStagePoint(point)).x();
    int position = 0;
    QMetaObject::invokeMethod(&ItemAs<TextFieldItem>(), "positionAt", Q_RETURN_ARG(int, position), Q_ARG(double, x));
    editor->setProperty("cursorPosition", position);
}

// Qt's editor changes between frames; the game hears of it inside one.
void TextField::Update() {
    if (!IsEditing()) return;
    AnnounceChange();
    if (std::exchange(ItemAs<TextFieldItem>().WasSubmitted, false)) Submitted.Emit(Text());
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::AnnounceChange() {
    const std::string text = Text();
    if (std::exchange(_announced, text) != text) ValueChanged.Emit(text);
}

}  // namespace lf
