/*
 * Answers questions about the pointer and keys from the router's state for the current frame, and
 * queues reported events with the same router. A report therefore does not change the answers
 * right away. TypeText goes round that queue and sends Qt events straight to the text field being
 * edited.
 */
#include "engine/canvas/input.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "engine/canvas/qt/conversions.h"
#include "engine/canvas/qt/stage.h"

namespace lf::Input {
namespace {

using enum PointerRouter::Action;

PointerRouter& Router() { return Stage::Current().Pointer; }

}  // namespace

Vec2 PointerPosition() { return Router().Now().Position; }
bool PointerHeld() { return Router().Now().IsHeld; }
bool PointerPressed() { return Router().Now().WasPressed; }
bool PointerReleased() { return Router().Now().WasReleased; }
bool BackPressed() { return Router().Now().WasBackPressed; }
bool AnyButtonPressed() { return PointerPressed() || Router().Now().WasOtherButtonPressed; }
bool WheelTurned() { return Router().Now().WasWheelTurned; }
// The second test catches a key that went down and up again within one frame.
bool AnyKeyHeld() { return Router().Now().IsKeyHeld || Router().Now().WasKeyPressed; }

void MovePointer(Vec2 point) { Router().Queue({Move, point}); }
void PressPointer(Vec2 point) { Router().Queue({Press, point}); }
void ReleasePointer(Vec2 point) { Router().Queue({Release, point}); }
void TurnWheel(Vec2 point, float notches) { Router().Queue({Wheel, point, notches}); }
void PressOtherButton(Vec2 point) { Router().Queue({OtherButton, point}); }
void PressBack() { Router().Queue({Back}); }
void PressKey(int key) { Router().Queue({.What = KeyDown, .Key = key}); }
void ReleaseKey(int key) { Router().Queue({.What = KeyUp, .Key = key}); }
void ReleaseKeys() { Router().Queue({KeysLost}); }

bool TypeText(std::string_view text) {
    QQuickItem* editor = Stage::Current().Editor;
    if (!editor) return false;
    // sendEvent delivers before it returns, so the characters arrive in order.
    const auto press = [editor](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(editor, &event);
    };
    // Goes by whole code points, so a character that UTF-16 splits into two units is still
    // committed in one piece.
    for (const char32_t character : ToQt(text).toUcs4()) {
        if (character == '\n' || character == '\b') {
            press(character == '\n' ? Qt::Key_Return : Qt::Key_Backspace);
            continue;
        }
        // Committed as an input method would do it, which needs no key code for the character.
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(editor, &commit);
    }
    return true;
}

}  // namespace lf::Input
