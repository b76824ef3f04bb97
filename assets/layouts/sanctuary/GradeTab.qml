import QtQuick
import Engine
import Widgets

// The tab of one grade of altars. Its cover "Lock" leaves the grade's name readable.
TabButton {
    tone: "blue"

    Button {
        objectName: "Lock"
        anchors.fill: parent
        z: 1
        visible: false

        Box { anchors.fill: parent; radius: 20; color: Qt.alpha(Theme.night, 0.5) }
        Icon { x: Theme.pad; anchors.verticalCenter: parent.verticalCenter; size: 46; picture: "ui/lock" }
    }
}
