import QtQuick
import Engine
import Widgets

Popup {
    view: "InputterPopupView"
    panelWidth: 880
    contentHeight: column.height
    closable: false

    Column {
        id: column

        width: parent.width
        spacing: Theme.pad

        Body { objectName: "Desc"; width: parent.width; height: 220 }
        InputBox { objectName: "InputField"; width: parent.width; maxLength: 64 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.pad

            ActionButton { objectName: "NoButton"; tone: "blue"; labelKey: 2030001; Backable {} }
            ActionButton { objectName: "YesButton"; labelKey: 2030000 }
        }
    }
}
