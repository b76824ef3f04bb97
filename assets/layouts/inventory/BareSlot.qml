import QtQuick
import Engine
import Widgets

// An InventoryItemSlot with only its picture and quality, for a layout that places the other texts itself.
TapArea {
    id: slot

    property int size: 160

    width: size
    height: size

    Attach { type: "InventoryItemSlot" }

    Slot {
        size: slot.size

        SlotText { objectName: "Text_Quility"; atTop: true; width: parent.width * 0.4; size: Math.max(22, parent.width * 0.15); textKey: 2030029 }
    }
}
