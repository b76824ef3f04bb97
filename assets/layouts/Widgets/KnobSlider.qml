import QtQuick
import Engine

// A value that the player drags.
Bar {
    id: slider

    interactable: true
    height: 40

    Plate {
        x: slider.width * slider.position - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 68
        radius: 34
        lip: 4
        gloss: false
        tone: "gold"
    }
}
