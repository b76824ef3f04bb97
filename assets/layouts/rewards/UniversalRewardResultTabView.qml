import QtQuick
import Engine
import Widgets

ViewRoot {
    id: popup

    property int slotCount: 0
    readonly property int columns: Math.max(1, Math.min(5, slotCount))
    readonly property int rows: Math.max(1, Math.ceil(slotCount / 5))
    readonly property int pitch: 168 + Theme.gap

    view: "UniversalRewardResultTabView"
    sortingLayer: View.Popups
    sortingOrder: 10
    visible: false

    Dimmer { objectName: "Button_Close"; ClickSound { soundType: "Close" } Backable {} }
    Icon {
        anchors.centerIn: ribbon
        size: 760
        picture: "ui/rays"
        opacity: 0.75
    }
    Band {
        id: band

        anchors.verticalCenter: parent.verticalCenter
        height: grid.height + 160
    }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y - 56
    }
    ScrollGrid {
        id: grid

        objectName: "Grid"
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + 110
        width: popup.columns * popup.pitch + 8
        // Half a row peeks out when there are more.
        height: Math.min(popup.rows, 4.5) * popup.pitch + 8
        columns: popup.columns

        Template { RewardSlot { objectName: "Slot"; size: 168; sparkling: true } }
    }
    Caption {
        objectName: "CloseHint"
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + band.height + Theme.gapLarge
        size: Theme.normal
        textKey: 2030030
    }
    ActionButton {
        objectName: "Button_Cancel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + band.height + Theme.gapLarge
        tone: "red"
        labelKey: 2030021
        visible: false

        Backable {}
    }
}
