import QtQuick
import Engine

// The cross in a window's corner. The back key presses it.
RoundButton {
    objectName: "Button_Close"
    size: 92
    tone: "red"
    icon: "widgets/cross"
    iconSize: size * 0.52

    Backable {}
}
