import QtQuick
import Engine
import Widgets

// One player on the leaderboard.
Card {
    id: card

    property int rank: 0
    readonly property bool hasMedal: rank >= 1 && rank <= 3

    height: 128

    Attach { type: "RankingCard" }
    Item {
        objectName: "Icon"
        x: 16; y: 10; width: 112; height: 102

        Icon { visible: card.hasMedal; anchors.fill: parent; picture: "ui/medal_" + (card.hasMedal ? card.rank : 1) }
        Item {
            visible: !card.hasMedal
            anchors.fill: parent

            Heading { objectName: "Text_Rank"; anchors.fill: parent; textKey: 10001 }
        }
    }
    Amount {
        objectName: "Text_Name"
        x: 146; y: 14; width: 410; height: 54
        align: Qt.AlignLeft; literal: true; elide: true
        color: card.hasMedal ? Theme.gold : Theme.text
    }
    Caption { objectName: "Text_Level"; x: 150; y: 66; width: 400; height: 40; align: Qt.AlignLeft; textKey: 2030013 }
    Well {
        x: parent.width - width - 20; y: 26; width: 270; height: 70

        Amount { objectName: "Text_Stage"; anchors { fill: parent; leftMargin: 14; rightMargin: 14 } }
    }
}
