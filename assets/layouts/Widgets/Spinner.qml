import QtQuick
import Engine

// Turns while it is shown.
Icon {
    id: spinner

    size: 120
    picture: "widgets/spinner"

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1100; loops: Animation.Infinite }
}
