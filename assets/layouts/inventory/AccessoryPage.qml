import QtQuick
import Engine
import Widgets

// A kind of accessory, with the three that are worn down its right side.
ItemPage {
    visible: false

    CollectionBonus { id: bonus; width: worn.x - Theme.gapSmall }
    Well { anchors.fill: grid; anchors.topMargin: -Theme.gap }
    ItemGrid {
        id: grid

        y: bonus.height + Theme.gapSmall + Theme.gap
        width: bonus.width
        spacing: 14
        rowSpacing: 40

        Template { StarSlot { objectName: "Slot"; size: grid.cellWidth } }
    }
    Box {
        id: worn

        anchors.right: parent.right
        width: 148
        height: parent.height
        radius: 18
        color: Theme.panel

        Caption { x: 6; y: 4; width: parent.width - 12; height: 40; size: Theme.tiny; textKey: 2030010 }
        Column {
            x: 12
            y: 58
            spacing: 14

            Repeater { model: 3; WornSlot { objectName: "Worn"; size: 114 } }
        }
    }
}
