import QtQuick
import Engine

// The night-blue ground of a window. It stops taps.
Item {
    id: panel

    property real radius: 36
    property color trim: Theme.rim

    PointerArea { anchors.fill: parent }
    Box {
        anchors.fill: parent
        radius: panel.radius
        color: Theme.outline
    }
    Box {
        anchors.fill: parent
        anchors.margins: 6
        radius: panel.radius - 6
        color: Theme.panel
        bottomColor: Theme.panelShade
        borderColor: panel.trim
        borderWidth: 6
    }
}
