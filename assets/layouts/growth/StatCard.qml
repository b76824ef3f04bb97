import QtQuick
import Engine
import Widgets

// One stat of the training page or the level page. Its "Button_LeveUp" goes at the right end, over the MAX mark.
Card {
    id: card

    // How much of the right end the buttons take.
    property int buttonsWidth: 300

    objectName: "Card"
    height: 148

    Well {
        x: 16
        y: 14
        width: 114
        height: 114

        Icon { objectName: "StatIcon"; anchors.centerIn: parent; size: 92 }
        Particles {
            objectName: "FlashEffect"
            anchors.fill: parent
            playOnEnable: false
            color: Theme.gold
            burst: 10
            lifetime: 0.55
            speed: 200
            spread: 100
            startSize: 54
            endSize: 6
        }
    }
    Column {
        x: 150
        y: 12
        width: card.width - x - card.buttonsWidth

        Amount { objectName: "Text_Name"; width: parent.width; height: 44; align: Qt.AlignLeft }
        Amount { objectName: "Text_Title"; width: parent.width; height: 44; color: Theme.gold; align: Qt.AlignLeft }
        Caption { objectName: "Text_Max_Level"; width: parent.width; height: 30; size: Theme.tiny; textKey: 2100010; align: Qt.AlignLeft }
    }
    Heading { objectName: "Text_Max"; x: card.width - 200; y: 40; width: 160; height: 60; color: Theme.gold; textKey: 2030014 }
    // It leaves the stat's name in view, so that the player knows what is coming.
    Button {
        objectName: "Lock"
        anchors.fill: parent
        z: 1
        visible: false

        Box { anchors.fill: parent; radius: Theme.radius; color: Qt.alpha(Theme.night, 0.5) }
        Well { x: 144; y: 58; width: card.width - x - 298; height: 72 }
        Caption { objectName: "Text_Lock"; x: 164; y: 58; width: card.width - x - 314; height: 72; color: Theme.text; align: Qt.AlignLeft }
        Well {
            x: card.width - width - 16
            y: 11
            width: 274
            height: 122

            Icon { anchors.centerIn: parent; size: 80; picture: "ui/lock" }
        }
    }
}
