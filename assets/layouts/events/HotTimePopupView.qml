import QtQuick
import Engine
import Widgets

Popup {
    view: "HotTimePopupView"
    titleKey: 2090013
    panelWidth: 780
    contentHeight: 850

    Item {
        width: parent.width
        height: 280

        Icon { anchors.centerIn: parent; size: 320; picture: "ui/rays" }
        Icon { anchors.centerIn: parent; size: 210; picture: "ui/hot_time" }
    }
    HotTimeBonus { objectName: "Card_Gold"; y: 290; icon: "items/gold" }
    HotTimeBonus { objectName: "Card_Exp"; anchors.right: parent.right; y: 290; icon: "items/exp" }
    Well {
        y: 460
        width: parent.width
        height: 160

        Caption { y: 10; width: parent.width; height: 44; textKey: 2130132 }
        Title { objectName: "Text_RemainingTime"; y: 48; width: parent.width; height: 104; size: Theme.huge; color: Theme.gold; textKey: 10001 }
    }
    Caption { objectName: "Text_Duration"; y: 630; width: parent.width; height: 80; wrap: true; textKey: 2130130 }
    ActionButton { objectName: "Button_Cancel"; anchors.bottom: parent.bottom; width: 260; height: 128; tone: "navy"; labelKey: 2030002; Link { closes: "HotTimePopupView" } }
    CostButton {
        objectName: "Button_Free"; control: "BetterButton"
        anchors.bottom: parent.bottom; anchors.right: parent.right; width: 430
        tone: "green"; labelKey: 2130133; priceKey: 10017
    }
    CostButton {
        objectName: "Button_Ads"; control: "BetterButton"; visible: false
        anchors.bottom: parent.bottom; anchors.right: parent.right; width: 430
        tone: "purple"; icon: "ui/ad"; labelKey: 2030035; priceKey: 10017
    }
}
