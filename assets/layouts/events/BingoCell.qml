import QtQuick
import Engine
import Widgets
import "../shop"

// The layout of BingoCellWidget.
Item {
    id: cell

    objectName: "Cell"
    width: 130
    height: 130

    Attach { type: "BingoCellWidget" }
    RewardIcon { objectName: "Prize"; size: cell.width }
    Box {
        objectName: "Stamp"
        anchors.fill: parent
        visible: false
        radius: 20
        color: Theme.night
        borderColor: Theme.rim
        borderWidth: 3

        Box {
            objectName: "Line"
            anchors.fill: parent
            radius: parent.radius
            color: Theme.tones.gold.top
            bottomColor: Theme.tones.gold.bottom
            borderColor: Theme.tones.gold.light
            borderWidth: Theme.line
        }
        Glow { size: 150 }
        Icon { anchors.centerIn: parent; size: 96; picture: "ui/lantern" }
    }
    Particles {
        objectName: "Effect"
        anchors.centerIn: parent
        playOnEnable: false
        picture: "fx/star"
        color: Theme.gold
        burst: 12
        lifetime: 0.5
        speed: 300
        spread: 360
        startSize: 56
        endSize: 6
    }
}
