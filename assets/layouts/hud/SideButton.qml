import QtQuick
import Engine
import Widgets

// A round button at the side of the field. It opens a window, and carries that window's red dot.
RoundButton {
    id: button

    property string opens
    property string dot
    property string dotDisappears: "None"

    size: 100

    Link { opens: button.opens }
    RedDot { name: button.dot; disappearType: button.dotDisappears; offsetX: -8; offsetY: -8 }
}
