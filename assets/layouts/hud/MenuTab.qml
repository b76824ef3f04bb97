import QtQuick
import Engine
import Widgets

// One tab of the main menu. The chosen one rises and turns gold.
Toggle {
    id: tab

    property alias icon: image.picture
    property alias labelKey: label.textKey

    width: 176
    height: 150

    ClickSound {}
    Attach { type: "TrackToggleEvent" }
    Plate {
        id: plate

        anchors.fill: parent
        anchors.margins: 3
        radius: 26
        lip: 8
        tone: tab.isOn ? "gold" : "card"
        gloss: tab.isOn
        sunk: tab.pressed && tab.usable
    }
    Icon {
        id: image

        anchors.horizontalCenter: parent.horizontalCenter
        y: tab.isOn ? -8 : tab.pressed ? 12 : 6
        size: 96
        scale: tab.isOn ? 1.2 : 1

        Behavior on y { NumberAnimation { duration: 110 } }
        Behavior on scale { NumberAnimation { duration: 110 } }
    }
    Amount {
        id: label

        x: 12
        y: 96
        width: parent.width - 24
        height: 40
        size: Theme.small
        outlineColor: plate.colors.ink
    }
}
