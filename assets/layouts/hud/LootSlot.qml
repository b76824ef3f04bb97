import QtQuick
import Engine
import Widgets

// The layout of RootRewardItemSlot.
Slot {
    Attach { type: "RootRewardItemSlot" }
    SlotText { objectName: "Text_Quality"; atTop: true; textKey: 2030029; visible: false }
    SlotText { objectName: "Text_Value" }
}
