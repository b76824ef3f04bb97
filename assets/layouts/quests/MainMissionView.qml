import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "MainMissionView"
    sortingLayer: View.Hud

    QuestCard {
        x: 616
        y: 1380
        height: 132
        barIndent: number.width + Theme.gapSmall

        Tag { id: number; objectName: "Number"; x: parent.textX; y: parent.height - height - 12; height: 36; tone: "gold"; labelKey: 2080201 }
    }
}
