import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "WindowOkNoView"
    sortingLayer: View.Dialog
    visible: false

    Dimmer { interactable: false }
    Frame {
        anchors.centerIn: parent
        width: 880
        height: column.height + chrome

        Column {
            id: column

            width: parent.width
            spacing: Theme.pad

            Item {
                objectName: "PictureFrame"
                width: parent.width
                height: 220

                Glow { size: 380 }
                Icon { objectName: "Picture"; anchors.centerIn: parent; size: 220 }
            }
            Well {
                width: parent.width
                height: 280

                Body { objectName: "Description"; anchors.fill: parent; anchors.margins: Theme.pad; size: 38 }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.pad

                ActionButton { objectName: "Button_No"; width: 340; tone: "blue"; labelKey: 2030001; Backable {} }
                ActionButton { objectName: "Button_Ok"; width: 340; labelKey: 2030000; Backable {} }
            }
        }
    }
}
