import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "RepeatQuestHudView"
    sortingLayer: View.Hud
    visible: false

    QuestCard {
        x: 616
        y: 1264
        height: 104
        tone: "blue"
        titleSize: Theme.tiny
        sound: "None"

        Icon { x: -18; y: -16; size: 48; picture: "ui/repeat" }
    }
}
