import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "StageEnterView"
    sortingLayer: View.Hud
    sortingOrder: -2
    visible: false

    Band {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1020
        width: 780
        height: 160

        Title { objectName: "Text_Stage"; x: 90; y: 14; width: 600; height: 84; size: 62; color: Theme.gold }
        Amount { objectName: "Text_Chapter"; x: 90; y: 94; width: 600; height: 48 }
    }
}
