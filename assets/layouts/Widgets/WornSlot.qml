import QtQuick
import Engine

// A place for a worn accessory: the layout of EquipInventoryItemSlot.
Well {
    id: place

    property int size: 120

    width: size
    height: size
    radius: size * 0.175

    Attach { type: "EquipInventoryItemSlot" }
    Slot {
        objectName: "Item"
        size: place.size

        RoundButton { objectName: "Button_Close"; x: place.size - 40; y: -14; size: 54; tone: "red"; icon: "widgets/cross"; iconSize: 26; sound: "Unequip" }
    }
}
