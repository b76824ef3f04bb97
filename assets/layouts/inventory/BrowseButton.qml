import QtQuick
import Engine
import Widgets

// The arrow to the previous item of a kind or, on the right, to the next.
RoundButton {
    property bool isRight: false

    objectName: isRight ? "Button_Right" : "Button_Left"
    x: isRight ? parent.width - width : 0
    size: 96
    icon: isRight ? "ui/arrow_right" : "ui/arrow_left"
    iconSize: size * 0.6
}
