import QtQuick
import Engine
import Widgets
import "../shop"

Page {
    view: "RoulettePopupView"

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 64
        width: 860
        height: 860

        Item {
            objectName: "RouletteElementsRoot"
            anchors.fill: parent

            Image { anchors.fill: parent; picture: "events/wheel" }
            Repeater {
                model: 8

                Item {
                    required property int index

                    anchors.fill: parent
                    rotation: 45 * index

                    RewardIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 88; size: 140 }
                }
            }
        }
        Image { anchors.centerIn: parent; width: 230; height: 230; picture: "events/wheel_hub" }
        Icon { anchors.centerIn: parent; size: 140; picture: "ui/lantern" }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -52; size: 132; picture: "events/wheel_pointer" }
        Particles {
            objectName: "SpinCompleteEffect"
            x: parent.width / 2
            y: 158
            playOnEnable: false
            picture: "fx/star"
            color: Theme.gold
            burst: 28
            duration: 0.5
            lifetime: 0.9
            speed: 420
            spread: 360
            spin: 180
            startSize: 76
            endSize: 8
        }
    }
    PlayButtons { playKey: 2130114 }
}
