import QtQuick
import Engine

// The stat lines of an item, and under them its five random options.
Column {
    property alias columns: lines.columns
    property alias lineHeight: lines.lineHeight

    objectName: "StatsList"
    width: parent ? parent.width : 0
    spacing: 6

    Attach { type: "StatsList" }
    StatLines { id: lines }
    Repeater {
        model: 5

        OptionSlot { objectName: "OptionSlot"; height: lines.lineHeight }
    }
}
