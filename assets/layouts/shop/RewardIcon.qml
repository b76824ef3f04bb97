import QtQuick
import Engine
import Widgets

// An item with its count: the layout of ShopRewardItemSlot.
Slot {
    objectName: "Reward"
    size: 108

    Attach { type: "ShopRewardItemSlot" }
    SlotText { objectName: "Text_Count"; textKey: 10001; size: Math.max(Theme.tiny, parent.width * 0.21) }
}
