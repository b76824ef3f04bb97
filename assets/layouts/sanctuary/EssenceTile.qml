import QtQuick
import Engine
import Widgets
import "../inventory"

Tile {
    id: tile

    property int place: 0
    readonly property var hues: ["red", "teal", "green", "orange", "blue", "gold", "purple", "pink"]

    objectName: "Essence"
    width: 500
    height: 118

    Attach { type: "EssenceToggleHelper" }
    Caption {
        objectName: "Text_Title"
        x: 120
        y: tile.usable ? 12 : 20
        width: tile.usable ? 230 : 170
        height: tile.usable ? 40 : 72
        wrap: !tile.usable
        lineSpacing: 0.85
        align: Qt.AlignLeft
    }
    Well {
        objectName: "Lock"; x: 14; y: 11; width: 90; height: 90
        Icon { anchors.centerIn: parent; size: 60; picture: "ui/lock" }
    }
    Item {
        objectName: "Option"
        anchors.fill: parent

        Slot { x: 12; y: 9; size: 94; icon: "sanctuary/essence@" + tile.hues[tile.place % tile.hues.length] }
        Amount { objectName: "Text_Grade"; x: 354; y: 12; width: 128; height: 40; size: Theme.small; align: Qt.AlignRight }
        Amount { objectName: "Text_Stat"; x: 120; y: 52; width: 362; height: 46; size: 32; align: Qt.AlignLeft }
    }
    CostButton { objectName: "Button_Price"; x: 296; y: 8; width: 194; height: 98; tone: "green"; labelKey: 2150025 }
    Sparks { objectName: "Flash"; x: 59; y: 56; speed: 240; burst: 18 }
}
