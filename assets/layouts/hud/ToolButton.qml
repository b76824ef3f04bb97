import QtQuick
import Engine
import Widgets

// A small, quiet button at the foot of the field.
TapArea {
    property alias icon: image.picture

    width: 80
    height: 80
    pressedScale: 0.9

    Glass { anchors.fill: parent; radius: 22 }
    Icon { id: image; anchors.centerIn: parent; size: 56 }
}
