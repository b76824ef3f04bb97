import QtQuick
import Engine

// A label along the foot of a slot (or, with `atTop`, its head), sized to it.
Amount {
    property bool atTop: false

    x: parent.width * 0.08
    y: atTop ? parent.height * 0.04 : parent.height * 0.96 - height
    width: parent.width * 0.84
    height: size * 1.4
    size: Math.max(22, parent.width * 0.18)
    align: atTop ? Qt.AlignLeft : Qt.AlignRight
}
