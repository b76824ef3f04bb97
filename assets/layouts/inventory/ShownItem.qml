import QtQuick
import Engine
import Widgets

// The item that a popup is about, lit from behind, over its name.
Item {
    property alias size: slot.size

    width: parent.width
    height: slot.size + 96

    Glow { anchors.centerIn: slot; size: slot.size * 2; opacity: 0.55 }
    StarSlot {
        id: slot

        objectName: "Item"
        anchors.horizontalCenter: parent.horizontalCenter
        size: 200
        interactable: false

        Heading { objectName: "Text_Name"; anchors.horizontalCenter: parent.horizontalCenter; y: slot.size + 28; width: 760; height: 60 }
    }
}
