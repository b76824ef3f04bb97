import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "BossCrashView"
    sortingLayer: View.Hud
    sortingOrder: -2
    visible: false

    Item {
        x: parent.width / 2
        y: 800

        Glow { objectName: "BgGlow"; size: 1000 }
        Item {
            objectName: "Crashes"

            Repeater {
                model: 7

                Image {
                    objectName: "Crash"
                    y: -height / 2
                    width: 560 + index % 3 * 130
                    height: width / 3
                    picture: "hud/crack"
                    transformOrigin: Item.Left
                    rotation: 20 + index * 154
                }
            }
        }
    }
}
