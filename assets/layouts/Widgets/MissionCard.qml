import QtQuick
import Engine

// One task of a list, with its reward and progress: the layout of MissionCard.
Card {
    id: card
    height: 164

    Attach { type: "MissionCard" }

    RewardSlot {
        objectName: "Left"
        x: 18
        y: 16
        size: 126

        // The reward's amount, which the card writes; the slot's own count stays hidden.
        SlotText { objectName: "Text_Reward_Count"; textKey: 10001 }
    }

    Item {
        objectName: "Middle"
        x: 164
        width: card.width - x - 244
        height: card.height

        Amount { objectName: "Text_Title"; y: 14; width: parent.width; height: 76; align: Qt.AlignLeft; wrap: true; size: 32 }
        Bar { objectName: "ProgressBar_Progress"; y: 96; width: parent.width; height: 42; tone: "blue"; labelKey: 10017 }
    }

    Item {
        objectName: "Right"
        x: card.width - width - 20
        y: 32
        width: 204
        height: 94

        Caption { objectName: "Text_Progress"; anchors.fill: parent; textKey: 2080210; wrap: true }
        Item {
            objectName: "Text_Complete"
            visible: false
            anchors.fill: parent

            Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -6; size: 60; picture: "ui/check" }
            Caption { y: 56; width: parent.width; height: 40; textKey: 2030007; color: Theme.good }
        }
        ActionButton { objectName: "Button_Receive"; visible: false; anchors.fill: parent; tone: "green"; labelKey: 2030005 }
    }
}
