import QtQuick
import Engine
import Widgets

// A way to grow stronger, offered after a defeat.
TapArea {
    property alias icon: image.picture
    property alias labelKey: label.textKey

    width: 272
    height: 272

    Card { anchors.fill: parent; tone: "navy" }
    Icon { id: image; anchors.horizontalCenter: parent.horizontalCenter; y: 24; size: 150 }
    Amount { id: label; x: 16; y: 184; width: parent.width - 32; height: 60 }
}
