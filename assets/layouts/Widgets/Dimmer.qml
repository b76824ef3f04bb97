import QtQuick
import Engine

// Darkens the game behind a window and takes the taps. It overhangs the screen, as windows slide.
Button {
    property alias color: shade.color

    objectName: "Button_Background"
    anchors.fill: parent
    anchors.margins: -120

    Rectangle {
        id: shade

        anchors.fill: parent
        color: Theme.dim
    }
}
