import QtQuick
import Engine
import Widgets

Card {
    id: card

    height: 264

    Attach { type: "StageCard" }
    Heading { objectName: "Text_Title"; x: 24; y: 14; width: 230; height: 56; align: Qt.AlignLeft }
    Chip { objectName: "Gold"; x: 24; y: 76; width: 190; height: 48; icon: "items/gold" }
    Chip { objectName: "Exp"; x: 224; y: 76; width: 190; height: 48; icon: "items/exp" }
    ScrollArea {
        objectName: "ScrollRect_Reward"
        x: 22
        y: 138
        width: card.width - 284
        height: 104
        horizontal: true
        vertical: false

        Row {
            objectName: "Content"
            spacing: 6

            Template { RewardSlot { objectName: "Slot"; size: 102 } }
        }
    }
    Box {
        objectName: "Clear"
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.alpha(Theme.night, 0.3)
    }
    Box {
        x: 428
        y: 78
        width: card.width - x - 22
        height: 44
        radius: 22
        color: Theme.night

        Caption { objectName: "Text_OfferStat"; anchors.fill: parent; anchors.leftMargin: 14; anchors.rightMargin: 14; size: Theme.tiny }
    }
    Row {
        objectName: "RepeatInfo"
        x: card.width - width - 26
        y: 20
        spacing: Theme.gapSmall

        Icon { size: 44; picture: "ui/repeat" }
        Caption { anchors.verticalCenter: parent.verticalCenter; maxWidth: 460; color: Theme.good; textKey: 2090081 }
    }
    ActionButton { objectName: "Button_StageSelect"; x: card.width - width - 22; y: 142; width: 220; height: 96; tone: "green"; labelKey: 2030024 }
    Box {
        objectName: "Current"
        visible: false
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        borderColor: Theme.gold
        borderWidth: 5

        // Beside the name, as the enter button of the stage being played stays in its place.
        Row {
            x: 262
            y: 20
            spacing: Theme.gapSmall

            Icon { size: 44; picture: "ui/swords" }
            Amount { anchors.verticalCenter: parent.verticalCenter; size: Theme.small; color: Theme.gold; textKey: 2090082 }
        }
    }
}
