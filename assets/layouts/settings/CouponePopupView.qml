import QtQuick
import Engine
import Widgets

Popup {
    view: "CouponePopupView"
    titleKey: 2090028
    panelWidth: 880
    contentHeight: 620

    Item {
        width: parent.width
        height: 220

        Glow { size: 360 }
        Icon { anchors.centerIn: parent; size: 200; picture: "ui/coupon" }
    }
    Body { y: 224; width: parent.width; height: 110; textKey: 2000020 }
    InputBox { objectName: "InputField"; y: 350; width: parent.width; height: 108; maxLength: 32; align: Qt.AlignHCenter; placeholderKey: 2000021 }
    ActionButton { objectName: "Button_Ok"; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; width: 400; height: 116; labelKey: 2000022 }
    Item {
        objectName: "Loading"
        anchors.fill: parent

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.veil }
        Spinner { anchors.centerIn: parent }
    }
}
