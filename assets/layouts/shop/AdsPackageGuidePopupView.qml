import QtQuick
import Engine
import Widgets

Popup {
    view: "AdsPackageGuidePopupView"
    titleKey: 2130104
    panelWidth: 880
    contentHeight: 956

    PackagePoster { objectName: "AdPackageSlot"; product: 110003; picture: "shop/no_ads" }
    PriceNote {}
}
