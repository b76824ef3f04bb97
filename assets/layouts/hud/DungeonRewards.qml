import QtQuick
import Engine
import Widgets

// A titled row of a dungeon level's rewards.
Well {
    property alias labelKey: label.textKey

    width: parent.width
    height: 144

    Body { id: label; x: 24; y: 12; width: 200; height: 120; size: Theme.small; bold: true; color: Theme.muted; align: Qt.AlignLeft }
    Row {
        objectName: "Slots"
        x: 236
        y: 12
        spacing: Theme.gapSmall

        Template { RewardSlot { objectName: "Slot"; size: 120 } }
    }
}
