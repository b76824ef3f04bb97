import QtQuick
import Engine
import Widgets

// One slot of the system messages.
CanvasGroup {
    id: toast

    property color accent: Theme.rim
    property color textColor: Theme.text
    property string icon: "ui/info"

    anchors.horizontalCenter: parent.horizontalCenter
    width: row.width + 2 * Theme.gapLarge
    height: 100
    blocksPointer: false
    visible: false

    Attach { type: "SystemMessageSlot" }
    Box {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(Theme.night, 0.94)
        borderColor: toast.accent
        borderWidth: Theme.line
    }
    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; size: 60; picture: toast.icon }
        Amount { objectName: "Text"; anchors.verticalCenter: parent.verticalCenter; maxWidth: 860; color: toast.textColor }
    }
}
