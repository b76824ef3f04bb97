import QtQuick
import Engine
import Widgets

Popup {
    view: "LoungeBoard"
    titleKey: 2040100
    contentHeight: 1068

    Well {
        width: parent.width
        height: 940
        ScrollList {
            anchors.fill: parent
            anchors.margins: 12
            LoungePost { icon: "ui/coupon"; titleKey: 2040101; bodyKey: 2040102; highlighted: true }
            LoungePost { icon: "ui/offline"; titleKey: 2040103; bodyKey: 2040104 }
            LoungePost { icon: "ui/boss"; titleKey: 2040105; bodyKey: 2040106 }
            LoungePost { icon: "ui/dungeon"; titleKey: 2040107; bodyKey: 2040108 }
        }
    }
    ActionButton {
        objectName: "Button_Community"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 560
        tone: "blue"
        icon: "ui/language"
        labelKey: 2040109
    }
}
