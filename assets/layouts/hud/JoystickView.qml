import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "JoystickView"
    sortingLayer: View.Joystick

    PointerArea {
        objectName: "Field"
        y: Theme.topHudHeight
        width: parent.width
        height: Theme.tabBarTop - y
        takesDrag: true

        Attach { type: "Joystick" }
        Item {
            objectName: "Stick"
            visible: false
            width: 260
            height: 260

            Image { anchors.fill: parent; picture: "hud/stick" }
            Item {
                objectName: "Handle"
                anchors.centerIn: parent
                width: 112
                height: 112

                Plate { anchors.fill: parent; radius: width / 2; lip: 6; tone: "gold"; gloss: false }
            }
        }
    }
}
