import QtQuick
import Engine
import Widgets

// A product with one reward, for a grid of three columns. A `picture` stands in for the reward's own icon.
ProductCard {
    id: tile

    width: 324
    height: 416
    buyButton: buy

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: 168
        height: 168

        Glow { size: 280; opacity: 0.5 }
        Icon { anchors.centerIn: parent; size: 168; picture: tile.picture }
        Item {
            objectName: "RewardList"
            anchors.fill: parent

            Attach { type: "ShopRewardItemSlot" }
            Slot { size: parent.width; opacity: tile.picture ? 0 : 1 }
            SlotText { objectName: "Text_Count"; textKey: 10001; size: Theme.normal }
        }
    }
    MileageBonus { x: parent.width - width - 6; y: 8; width: 130 }
    Body { objectName: "Text_Title"; x: 14; y: 200; width: parent.width - 28; height: 72; size: Theme.small; lineSpacing: 0.85 }
    Caption { objectName: "Text_Limit"; x: 14; y: 270; width: parent.width - 28; height: 38; size: Theme.tiny; color: Theme.info }
    ActionButton { id: buy; objectName: "Button_Buy"; x: 18; y: 310; width: parent.width - 36; height: 86 }
}
