import QtQuick
import Engine
import Widgets

Popup {
    view: "ShopEventPopupView"
    titleKey: 2130102
    contentHeight: 1376

    Well {
        width: parent.width
        height: parent.height - 48

        ScrollList {
            anchors.fill: parent
            anchors.margins: 12

            PackageCard { product: 130001; picture: "ui/package" }
            PackageCard { product: 130002; picture: "ui/roulette" }
            PackageCard { product: 130003; picture: "ui/bingo" }
            PackageCard { product: 130004; picture: "items/box@gold" }
        }
    }
    PriceNote {}
}
