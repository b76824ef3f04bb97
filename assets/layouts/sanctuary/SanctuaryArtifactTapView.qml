import QtQuick
import Engine
import Widgets

Page {
    view: "SanctuaryArtifactTapView"

    Caption { x: Theme.gapSmall; width: summon.x - Theme.pad; height: summon.height; textKey: 2150000; align: Qt.AlignLeft }
    ActionButton {
        id: summon

        objectName: "Button_Summon"
        anchors.right: parent.right
        width: 250
        height: 68
        tone: "blue"
        icon: "ui/tab_summon"
        labelKey: 2090004
        Link { opens: "MainMenuView/Toggle_Summon" }
    }
    Well {
        anchors.fill: parent
        anchors.topMargin: summon.height + 12

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            Template { ArtifactCard {} }
        }
    }
}
