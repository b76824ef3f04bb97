import QtQuick
import Engine
import Widgets

// One cheat: its caption, its own controls, and the button "Run".
Item {
    default property alias controls: row.data
    property alias caption: label.text
    property alias action: run.text

    width: parent.width
    height: 80

    Caption { id: label; width: 160; height: 80; align: Qt.AlignLeft }
    Row { id: row; x: 170; spacing: Theme.gap }
    ActionButton { id: run; objectName: "Run"; anchors.right: parent.right; width: 150; height: 80; tone: "blue"; text: "Add" }
}
