import QtQuick
import Engine

// A round icon button, with an optional caption across its foot. Its parts are "Icon" and "Text".
TapArea {
    id: button

    property int size: 112
    property string tone: "navy"
    property alias icon: image.picture
    property alias iconSize: image.size
    property alias labelKey: label.textKey

    width: size
    height: size
    pressedScale: 0.9

    Plate {
        anchors.fill: parent
        radius: width / 2
        lip: 6
        gloss: false
        tone: button.usable ? button.tone : "grey"

        Icon {
            id: image

            objectName: "Icon"
            anchors.centerIn: parent
            size: button.size * 0.76
            grayscale: !button.usable
        }
    }
    Amount {
        id: label

        objectName: "Text"
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.size - 24
        z: 60  // over a lock cover
        width: button.size + 28
        height: 38
        size: Theme.tiny
    }
}
