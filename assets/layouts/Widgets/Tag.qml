import QtQuick
import Engine

// A small coloured pill with a word on it. Its label is "Text".
Box {
    id: tag

    property string tone: "red"
    property alias labelKey: label.textKey
    property alias text: label.text

    width: label.width + 32
    height: 44
    radius: height / 2
    color: Theme.tones[tone].top
    bottomColor: Theme.tones[tone].bottom
    borderColor: Theme.outline
    borderWidth: 3

    Amount {
        id: label

        objectName: "Text"
        anchors.centerIn: parent
        maxWidth: 240
        size: Theme.tiny
        outlineWidth: 3
        outlineColor: Theme.tones[tag.tone].ink
    }
}
