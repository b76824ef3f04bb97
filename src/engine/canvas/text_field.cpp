/*
 * Wraps a Qt text editor, which owns the text, and turns its changes into signals. Setters, Update
 * and EndEditing compare the editor's text with _announced, so a text is announced once whoever
 * changed it. A second piece of state, _holdsSuggestion, decides whether the start of editing
 * selects everything or a tap places the caret.
 */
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
    Suggest(text);
    AnnounceChange(EBy::Game);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    ItemAs<TextFieldItem>().Editor->setProperty("text", ToQt(text));
    Suggest(text);
    // Reads the text back from the editor, which may have cut it to the limit, so that the next
    // AnnounceChange finds nothing new.
    _announced = Text();
}

// A change while the player edits, such as a cut to the allowed length, leaves the text the player's.
void TextField::Suggest(std::string_view text) {
    if (!IsEditing()) _holdsSuggestion = !text.empty();
}

void TextField::SetCharacterLimit(int limit) { ItemAs<TextFieldItem>().Editor->setProperty("maximumLength", limit); }

SceneObject& TextField::Placeholder() const { return Element(*this, "Placeholder"); }

bool TextField::IsEditing() const { return ItemAs<TextFieldItem>().Editor->hasFocus(); }

void TextField::BeginEditing() {
    // Must be read before the focus is forced, which makes IsEditing true. Calling this again
    // while editing therefore leaves the selection alone.
    const bool wasEditing = IsEditing();
    QQuickItem* editor = ItemAs<TextFieldItem>().Editor;
    editor->forceActiveFocus();
    Stage::Current().Editor = editor;
    if (!wasEditing && _holdsSuggestion) QMetaObject::invokeMethod(editor, "selectAll");
}

void TextField::EndEditing() {
    if (!IsEditing()) return;
    // Losing the focus commits a syllable that is still being composed.
    ItemAs<TextFieldItem>().Editor->setFocus(false);
    Stage::Current().Editor = nullptr;
    // Comes after the loss of focus, so the committed syllable is included, and before EditEnded,
    // so listeners hear the final text as a change first.
    AnnounceChange(EBy::Player);
    EditEnded.Emit(Text());
}

TextField::TextField() {
    Assign(ItemAs<TextFieldItem>(), &TextFieldItem::FontFamily, Stage::Current().FontFamily(),
           &TextFieldItem::fontFamilyChanged);
    // The text from the layout counts as announced, so the first edit is compared with it.
    _announced = Text();
    _holdsSuggestion = !_announced.empty();  // The layout's own text.
}

void TextField::OnPointerDown(Vec2 point) {
    Selectable::OnPointerDown(point);
    if (!AcceptsInteraction()) return;
    const bool wasEditing = IsEditing();
    BeginEditing();
    // BeginEditing has just selected the suggestion; setting the caret would drop that selection.
    if (!wasEditing && _holdsSuggestion) return;
    QQuickItem* editor = ItemAs<TextFieldItem>().Editor;
    // The caret lookup takes an x in the editor's own coordinates, while the tap arrives in the
    // canvas's.
    const qreal x = editor->mapFromItem(&Stage::Current().Root(), ToStagePoint(point)).x();
    int position = 0;
    QMetaObject::invokeMethod(&ItemAs<TextFieldItem>(), "positionAt", Q_RETURN_ARG(int, position), Q_ARG(double, x));
    editor->setProperty("cursorPosition", position);
}

// Qt's editor changes between frames; the game hears of it inside one.
void TextField::Update() {
    if (!IsEditing()) return;
    AnnounceChange(EBy::Player);
    // The exchange clears the flag, so one Enter emits Submitted once, after any ValueChanged for
    // the same text.
    if (std::exchange(ItemAs<TextFieldItem>().WasSubmitted, false)) Submitted.Emit(Text());
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::AnnounceChange(EBy by) {
    const std::string text = Text();
    // The new text is stored before anyone is told, so a listener that calls SetText from
    // ValueChanged is compared with the current text, and setting the same text again ends there.
    if (std::exchange(_announced, text) == text) return;
    // Cleared before the signal, so listeners already find HoldsSuggestion false.
    if (by == EBy::Player) _holdsSuggestion = false;
    ValueChanged.Emit(text);
}

}  // namespace lf
