import QtQuick
import Engine

// An item of the inventory: the layout of InventoryItemSlot. Add `Stars` inside it for an item that has them.
TapArea {
    id: slot

    property int size: 180
    property int itemKey: 0
    // A slot that only shows another, as a preview does, has no selection overlay of its own.
    property bool hasOverlay: true

    width: size
    height: size

    Attach {
        type: "InventoryItemSlot"

        property int itemKey: slot.itemKey
    }
    Slot {
        size: slot.width

        SlotText { objectName: "Text_Quility"; atTop: true; width: parent.width * 0.32; size: Math.max(22, parent.width * 0.15); textKey: 2030029; visible: false }
        SlotText { objectName: "Text_Level"; atTop: true; x: parent.width * 0.3; width: parent.width * 0.48; size: Math.max(22, parent.width * 0.15); align: Qt.AlignRight; color: Theme.gold; textKey: 2030013 }
        SlotText { objectName: "Text_Count"; textKey: 10001; visible: false }
    }
    Box {
        objectName: slot.hasOverlay ? "Select" : "NoOverlay"
        anchors.fill: parent
        radius: width * 0.175
        color: check.visible ? "transparent" : Qt.alpha(Theme.night, 0.62)
        visible: false

        Box {
            id: check

            objectName: "Image"
            anchors.fill: parent
            anchors.margins: -5
            radius: parent.radius + 5
            color: "#20ffffff"
            borderColor: Theme.text
            borderWidth: 7
            visible: false
        }
    }
    Box {
        objectName: "Text_Equpment"
        x: slot.width * 0.04
        y: slot.height * 0.96 - height
        width: slot.width * 0.28
        height: width
        radius: width / 2
        color: Theme.tones.green.bottom
        bottomColor: Theme.tones.green.lip
        borderColor: Theme.outline
        borderWidth: 3
        visible: false

        Icon { anchors.centerIn: parent; size: parent.width * 0.72; picture: "widgets/tick" }
    }
    Particles { anchors.centerIn: parent; playOnEnable: false; color: Theme.gold; burst: 14; lifetime: 0.6; speed: 260; spread: 360; startSize: 48; endSize: 6 }
}
