import QtQuick
import Engine

// Covers the slot of a reward that has been claimed.
Item {
    anchors.fill: parent
    visible: false

    Box { anchors.fill: parent; radius: parent.width * 0.16; color: Qt.alpha(Theme.night, 0.6) }
    Icon { anchors.centerIn: parent; size: parent.width * 0.66; picture: "ui/check" }
}
