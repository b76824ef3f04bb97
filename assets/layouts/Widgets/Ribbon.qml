import QtQuick
import Engine

// The banner that carries a title. Its label is "Title".
Image {
    property alias titleKey: label.textKey
    property alias text: label.text

    width: 700
    height: 132
    picture: "widgets/ribbon"
    stretch: true

    Title {
        id: label

        objectName: "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.08
        // Clear of the ornaments at the ends of the plate.
        width: parent.width * 0.62
        height: parent.height * 0.62
        outlineColor: Theme.tones.gold.ink
    }
}
