import QtQuick
import Engine
import Widgets

ScrollGrid {
    anchors.fill: parent
    anchors.margins: 4
    columns: 3
    spacing: 14
}
