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
    }
    Tag { objectName: "Number"; x: 596; y: 1356; height: 38; tone: "gold"; labelKey: 2080201 }
}
