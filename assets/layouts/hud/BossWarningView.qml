import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "BossWarningView"
    sortingLayer: View.Hud
    sortingOrder: -1
    visible: false

    Item {
        y: 970
        width: parent.width
        height: 244

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.tones.red.ink, 0.85) }
        WarningBand { objectName: "TopWarning" }
        WarningBand { objectName: "ButtonWarning"; y: parent.height - height }
        Row {
            anchors.centerIn: parent
            spacing: Theme.pad

            Icon { size: 128; picture: "ui/boss" }
            Title { anchors.verticalCenter: parent.verticalCenter; maxWidth: 700; size: Theme.huge; textKey: 2090045 }
        }
    }
}
