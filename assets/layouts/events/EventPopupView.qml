import QtQuick
import Engine
import Widgets
import "../missions"

Popup {
    view: "EventPopupView"
    titleKey: 2130100
    contentHeight: 1400

    TabStrip {
        TabButton {
            objectName: "Toggle_Roulette"; icon: "ui/roulette"; labelKey: 2130110; isOn: true
            Link { shows: "RoulettePopupView" }
            RedDot { name: "event_roulette"; parentName: "EVENT" }
        }
        TabButton {
            objectName: "Toggle_Bingo"; icon: "ui/bingo"; labelKey: 2130111
            Link { shows: "BingoPopupView" }
            RedDot { name: "event_bingo"; parentName: "EVENT" }
        }
        TabButton {
            objectName: "Toggle_Missions"; icon: "ui/mission"; labelKey: 2130112
            Link { shows: "EventMissionPopupView" }
            RedDot { name: "mission_event"; parentName: "EVENT" }
        }
    }
    Item {
        y: 100
        width: parent.width
        height: 1176

        RoulettePopupView {}
        BingoPopupView { visible: false }
        EventMissionPopupView { visible: false }
    }
    Divider { y: 1288; width: parent.width }
    // The windows that open over the hub.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        ActionButton {
            objectName: "Button_EventShop"; width: 420; height: 88; tone: "navy"; icon: "ui/tab_shop"; labelKey: 2130102
            Link { opens: "ShopEventPopupView" }
            RedDot { name: "event_shop"; parentName: "EVENT"; disappearType: "Click" }
        }
    }
}
