import QtQuick
import Engine
import Widgets

// An option line with the padlock that holds it. Only a filled line has the padlock.
OptionSlot {
    id: card

    objectName: "Card"
    type: "StatOptionCard"
    height: 88
    trailingWidth: 104
    trailing: Toggle {
        id: hold

        objectName: "Toggle_Hold"
        anchors.fill: parent
        anchors.margins: 6
        grouped: false

        ClickSound {}

        Plate {
            anchors.fill: parent
            radius: 16
            lip: 6
            tone: hold.isOn ? "gold" : "card"
            gloss: hold.isOn

            Icon { anchors.centerIn: parent; size: 54; picture: hold.isOn ? "ui/lock" : "ui/unlock"; grayscale: !hold.isOn }
        }
    }

    Sparks {
        objectName: "Flash"
        x: 40; y: card.height / 2; width: card.width - 180
        burst: 16; lifetime: 0.45; speed: 70; startSize: 52

        Attach { type: "ParticleColorSet" }
    }
}
