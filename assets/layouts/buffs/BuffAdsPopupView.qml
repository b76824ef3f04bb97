import QtQuick
import Engine
import Widgets

Popup {
    view: "BuffAdsPopupView"
    titleKey: 2090012
    contentHeight: offers.height

    Column {
        id: offers

        width: parent.width
        spacing: 12

        Caption { width: parent.width; height: 56; textKey: 2150035 }
        BuffAdsCard { key: 1; picture: "buffs/gold" }
        BuffAdsCard { key: 2; picture: "buffs/exp" }
        BuffAdsCard { key: 3; picture: "buffs/speed" }
        BuffAdsCard { key: 4; picture: "buffs/move" }
    }
}
