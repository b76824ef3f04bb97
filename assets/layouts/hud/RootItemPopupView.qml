import QtQuick
import Engine
import Widgets

Popup {
    view: "RootItemPopupView"
    titleKey: 2090053
    contentHeight: 940

    Caption { width: parent.width; height: 48; textKey: 2090054 }
    Well {
        y: 64
        width: parent.width
        height: parent.height - y - 128

        ScrollGrid {
            id: grid

            anchors.fill: parent
            anchors.margins: 8

            Template { LootSlot { objectName: "Slot"; size: grid.cellWidth } }
        }
        EmptyHint { objectName: "Text_Empty"; icon: "items/box@gold"; labelKey: 2090055 }
    }
    ActionButton {
        objectName: "Button_Refresh"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 380
        tone: "blue"
        icon: "ui/refresh"
        labelKey: 2030022
    }
}
