import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "StageClearPopupView"
    sortingLayer: View.Banners
    visible: false

    Band {
        y: 420
        height: 200

        Title { objectName: "Text_Title"; anchors.centerIn: parent; width: 800; height: 120; size: Theme.huge; color: Theme.gold }
    }
}
