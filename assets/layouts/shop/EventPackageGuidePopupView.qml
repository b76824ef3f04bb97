import QtQuick
import Engine
import Widgets

Popup {
    view: "EventPackageGuidePopupView"
    titleKey: 2130103
    panelWidth: 880
    contentHeight: 1076

    PackagePoster { product: 130001; picture: "ui/package" }
    PackagePoster { product: 130002; picture: "ui/roulette"; visible: false }
    PackagePoster { product: 130003; picture: "ui/bingo"; visible: false }
    PackagePoster { product: 130004; picture: "items/box@gold"; visible: false }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 920

        RoundButton { objectName: "Button_Left"; size: 100; iconSize: 60; icon: "ui/arrow_left" }
        Heading { objectName: "Text_PageNumber"; width: 220; height: 100; textKey: 10017 }
        RoundButton { objectName: "Button_Right"; size: 100; iconSize: 60; icon: "ui/arrow_right" }
    }
    PriceNote {}
}
