import QtQuick
import Engine

// Darkens the game behind a window and takes the taps. It overhangs the screen, as windows slide.
Button {
    property alias color: shade.color

    objectName: "Button_Background"
    anchors.fill: parent
    anchors.margins: -120

    // Qt fills a see-through Rectangle of this size on its thread pool, which is slower than copying a bitmap.
    Box {
        id: shade

        anchors.fill: parent
        color: Theme.dim
    }
}
