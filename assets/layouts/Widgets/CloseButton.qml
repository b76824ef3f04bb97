import QtQuick
import Engine

// The cross in a window's corner. The back key presses it.
RoundButton {
    objectName: "Button_Close"
    size: 92
    tone: "red"
    sound: "Close"
    icon: "widgets/cross"
    iconSize: size * 0.52

    Backable {}
}
