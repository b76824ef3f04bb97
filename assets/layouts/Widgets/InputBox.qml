import QtQuick
import Engine

// A line for the player to type in. Its hint is the label "Placeholder".
TextField {
    id: field

    width: 640
    height: 96
    size: Theme.normal
    padding: 28
    color: Theme.text
    placeholderColor: Qt.alpha(Theme.muted, 0.6)

    Well {
        z: -1
        anchors.fill: parent
        borderColor: field.editing ? Theme.gold : Theme.rim
        borderWidth: Theme.line
    }
}
