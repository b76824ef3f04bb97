import QtQuick
import Engine
import Widgets

// One advancement step.
Card {
    id: card

    property bool earned: false

    objectName: "Card"
    width: 470
    height: 620

    Attach { type: "AdvancementCard" }
    Glow { anchors.centerIn: badge; size: 300; opacity: card.earned ? 0.9 : 0.35 }
    Icon { id: badge; objectName: "Badge"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 170 }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        spacing: 12

        Heading { objectName: "Text_Tier"; height: 60; maxWidth: card.width - 110 }
        Heading { objectName: "Text_Grade"; height: 60; color: Theme.gold }
    }
    Well {
        x: Theme.pad
        y: 242
        width: card.width - 2 * x
        height: 200

        Body { objectName: "Text_Stats"; anchors.fill: parent; anchors.margins: 10; size: 30; wrap: false; color: Theme.good }
    }
    Caption { objectName: "Text_Condition"; x: Theme.pad; y: 444; width: card.width - 2 * x; height: 50; color: Theme.bad }
    Row {
        visible: card.earned
        anchors.centerIn: start
        spacing: Theme.gapSmall

        Icon { picture: "ui/check" }
        Heading { height: 64; maxWidth: 300; color: Theme.good; textKey: 2100033 }
    }
    ActionButton {
        id: start

        objectName: "Button_Start"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 494
        width: 360
        icon: "ui/swords"
        labelKey: 2100030
    }
    LockCover { labelKey: 2100031; visible: false }
}
