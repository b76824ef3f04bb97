import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "UnlockScreenView"
    sortingLayer: View.Banners
    visible: false

    CanvasGroup {
        objectName: "Root"
        y: 440
        width: parent.width
        height: 250
        blocksPointer: false

        Band { anchors.fill: parent }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -80
            size: 150
            picture: "ui/unlock"

            Glow { z: -1 }
        }
        Caption { y: 76; width: parent.width; height: 44; color: Theme.gold; textKey: 2030102 }
        Title { objectName: "Title"; x: 120; y: 120; width: 840; height: 96; size: 58 }
    }
}
