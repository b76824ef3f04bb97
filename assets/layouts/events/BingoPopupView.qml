import QtQuick
import Engine
import Widgets

Page {
    view: "BingoPopupView"

    Well {
        id: board

        width: 714
        height: 770

        Caption { x: Theme.gap; y: 8; width: parent.width - 2 * x; height: 52; textKey: 2130120 }
        Grid {
            x: 16
            y: 68
            columns: 5
            spacing: Theme.gapSmall

            Repeater { model: 25; BingoCell {} }
        }
    }
    Well {
        anchors.right: parent.right
        width: 162
        height: board.height

        Amount { x: 8; y: 8; width: parent.width - 16; height: 52; size: Theme.small; textKey: 2130121; color: Theme.info }
        Column {
            objectName: "LineRewards"
            x: 29
            y: 78
            spacing: 26

            Repeater { model: 5; BingoReward { tone: "blue" } }
        }
    }
    Well {
        y: board.height + 12
        width: parent.width
        height: 164

        Amount { x: Theme.gap; y: 20; width: 170; height: 70; size: Theme.small; wrap: true; lineSpacing: 0.85; textKey: 2130122; color: Theme.gold }
        Heading { objectName: "Text_ClearCount"; x: Theme.gap; y: 90; width: 170; height: 54; textKey: 10017 }
        Row {
            objectName: "BoardRewards"
            anchors.right: parent.right
            anchors.rightMargin: 21
            y: 30
            spacing: 26

            Repeater { model: 5; BingoReward { tone: "gold" } }
        }
    }
    PlayButtons { playKey: 2130115 }
}
