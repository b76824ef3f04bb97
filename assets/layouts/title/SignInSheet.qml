import QtQuick
import Engine
import Widgets

Popup {
    view: "SignInSheet"
    sortingOrder: 100
    titleKey: 2040000
    panelWidth: 900
    contentHeight: column.height

    Column {
        id: column
        width: parent.width
        spacing: Theme.pad

        Item {
            width: parent.width
            height: 190
            Glow { size: 360 }
            Icon { anchors.centerIn: parent; size: 180; picture: "ui/lantern" }
        }
        Body { objectName: "Hint_Local"; width: parent.width; height: 130; textKey: 2040010; size: 30 }
        Body { objectName: "Hint_Server"; width: parent.width; height: 130; textKey: 2040011; size: 30 }
        InputBox {
            objectName: "Input_Name"
            width: parent.width; height: 108
            size: Theme.large
            align: Qt.AlignHCenter
            maxLength: 24
            placeholderKey: 2040012
        }
        InputBox {
            objectName: "Input_Passphrase"
            width: parent.width; height: 108
            size: Theme.large
            align: Qt.AlignHCenter
            maxLength: 64
            secret: true
            placeholderKey: 2040013
        }
        Body { objectName: "Text_Problem"; width: parent.width; height: 80; textKey: 2040017; size: Theme.small; color: Theme.bad; bold: true }
        ActionButton {
            objectName: "Button_Submit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 440; height: 120
            labelKey: 2040000
        }
    }
}
