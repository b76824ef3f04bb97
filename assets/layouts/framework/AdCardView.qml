import QtQuick
import Engine
import Widgets

// The card that stands in for a rewarded video.
ViewRoot {
    view: "AdCardView"
    visible: false
    sortingLayer: View.PowerSave

    PointerArea { anchors.fill: parent }
    Image { anchors.fill: parent; picture: "widgets/night"; stretch: true }

    Tag { x: Theme.gapLarge; y: 64; tone: "blue"; labelKey: 2050000 }
    CloseButton { x: parent.width - width - Theme.gapLarge; y: Theme.gapLarge }

    Item {
        x: parent.width / 2
        y: 720

        Icon {
            anchors.centerIn: parent
            size: 900
            picture: "ui/rays"
            opacity: 0.55
        }
        Glow { size: 760 }
        Icon { anchors.centerIn: parent; size: 520; picture: "ui/lantern" }
        Icon { x: 190; y: -330; size: 220; picture: "figures/pet_firefly"; mirror: true }
        Icon { x: -440; y: 60; size: 260; picture: "figures/pet_owl" }
        Particles {
            anchors.centerIn: parent
            width: 700
            height: 600
            color: Theme.gold
            rate: 10
            loop: true
            playOnEnable: true
            lifetime: 2
            speed: 60
        }
    }

    Column {
        x: 70
        y: 1190
        width: parent.width - 2 * x
        spacing: Theme.gap

        Title { width: parent.width; height: 110; size: Theme.huge; color: Theme.gold; textKey: 2050003 }
        Body { width: parent.width; height: 70; size: Theme.large; textKey: 2050004 }
    }

    Bar { objectName: "Progress"; x: 140; y: 1700; width: parent.width - 2 * x; height: 64 }
}
