import QtQuick
import Engine
import Widgets

// It comes with every clear, so it takes no taps and stays under whatever the player has open.
ViewRoot {
    view: "StageFirstClearPopupView"
    sortingLayer: View.Hud
    visible: false

    Band {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1010
        width: 960
        height: slots.height + 88

        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -62; width: 600; height: 116; titleKey: 2090052 }
        Grid {
            id: slots

            objectName: "Slots"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            columns: 7
            spacing: 10

            Template { RewardSlot { objectName: "Slot"; size: 116 } }
        }
        Particles {
            objectName: "Confetti"
            x: parent.width / 2
            picture: "fx/star"
            color: Theme.gold
            playOnEnable: true
            burst: 16
            lifetime: 0.9
            speed: 460
            spread: 360
            gravity: 500
            spin: 180
            startSize: 48
            endSize: 8
        }
    }
}
