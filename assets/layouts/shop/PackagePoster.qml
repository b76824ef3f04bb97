import QtQuick
import Engine
import Widgets

// A package that has a popup's page to itself.
ProductCard {
    id: poster

    height: 900
    buyButton: buy

    Item {
        width: parent.width
        height: 400

        Icon { anchors.centerIn: parent; size: 390; picture: "ui/rays" }
        Icon { anchors.centerIn: parent; size: 270; picture: poster.picture }
    }
    MileageBonus { x: parent.width - width - 16; y: 16 }
    Title { objectName: "Text_Title"; x: Theme.pad; y: 376; width: parent.width - 2 * x; height: 70; color: Theme.gold }
    Body { objectName: "Text_Description"; x: Theme.gapLarge; y: 448; width: parent.width - 2 * x; height: 100 }
    Row {
        objectName: "RewardList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 562
        spacing: Theme.gap

        Repeater { model: 4; RewardIcon { size: 136 } }
    }
    Caption { objectName: "Text_Limit"; x: Theme.pad; y: 710; width: parent.width - 2 * x; height: 44; color: Theme.info }
    ActionButton { id: buy; objectName: "Button_Buy"; anchors.horizontalCenter: parent.horizontalCenter; y: 760; width: 400; height: 112 }
}
