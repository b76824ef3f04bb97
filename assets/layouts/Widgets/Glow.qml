import QtQuick
import Engine

// Soft light to put behind something precious.
Icon {
    anchors.centerIn: parent
    size: 400
    picture: "widgets/glow"
    color: Theme.gold
}
