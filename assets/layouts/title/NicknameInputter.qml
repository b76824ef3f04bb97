import QtQuick
import Engine
import Widgets

Popup {
    view: "NicknameInputter"
    titleKey: 2040040
    panelWidth: 900
    contentHeight: 720

    Item {
        width: parent.width
        height: 200
        Glow { size: 340 }
        Icon { anchors.centerIn: parent; size: 190; picture: "ui/portrait" }
    }
    Body { y: 206; width: parent.width; height: 60; textKey: 2040041; bold: true }
    InputBox {
        objectName: "Input_Nickname"
        y: 286; width: parent.width; height: 112
        size: Theme.large
        align: Qt.AlignHCenter
        placeholderKey: 2040042
    }
    Caption { y: 410; width: parent.width; height: 44; textKey: 2040043 }
    CanvasGroup {
        objectName: "Warning"
        y: 462; width: parent.width; height: 120
        opacity: 0
        blocksPointer: false
        Body { anchors.fill: parent; textKey: 2040044; size: Theme.small; color: Theme.bad; bold: true }
    }
    ActionButton {
        objectName: "Button_Submit"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 440; height: 120
        labelKey: 2030000
    }
}
