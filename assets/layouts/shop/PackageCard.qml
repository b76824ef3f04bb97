import QtQuick
import Engine
import Widgets

// A package as a row of a list: what it is above, what it holds and its price below.
ProductCard {
    id: card

    height: 316
    buyButton: buy

    Item {
        x: 20
        y: 16
        width: 156
        height: 156

        Glow { size: 230; opacity: 0.6 }
        Icon { size: parent.width; picture: card.picture }
    }
    Heading { objectName: "Text_Title"; x: 196; y: 20; width: parent.width - x - 170; height: 56; color: Theme.gold; align: Qt.AlignLeft }
    MileageBonus { x: parent.width - width - 16; y: 22 }
    Caption {
        objectName: "Text_Description"
        x: 196
        y: 80
        width: parent.width - x - 284
        height: 88
        wrap: true
        align: Qt.AlignLeft
        verticalAlign: Qt.AlignTop
    }
    // Both rows together may be wider than the room left of the buy button; then they shrink to fit it.
    Row {
        x: 22
        y: 184
        spacing: Theme.gap
        transformOrigin: Item.TopLeft
        scale: Math.min(1, (buy.x - Theme.gap - x) / Math.max(1, width))

        Row {
            objectName: "RewardList"
            spacing: Theme.gapSmall

            Repeater { model: 4; RewardIcon {} }
        }
        Row {
            objectName: "RewardList_Daily"
            spacing: Theme.gapSmall

            Amount { objectName: "Text_Guide"; width: 100; height: 108; textKey: 2130033; size: Theme.tiny; color: Theme.good; wrap: true }
            Repeater { model: 3; RewardIcon {} }
        }
    }
    Caption { objectName: "Text_Limit"; x: buy.x; y: 144; width: buy.width; height: 40; size: Theme.tiny; color: Theme.info }
    ActionButton { id: buy; objectName: "Button_Buy"; x: parent.width - width - 20; y: 188; width: 250 }
}
