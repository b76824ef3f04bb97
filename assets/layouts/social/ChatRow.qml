import QtQuick
import Engine
import Widgets

// A speech bubble under its sender's name: the player's own on the right, the others' on the left.
Item {
    id: row

    property bool mine: false
    readonly property real widest: width - 150

    visible: false
    width: parent ? parent.width : 0
    height: bubble.y + bubble.height

    Attach { type: "ChatMessageRow" }
    Caption {
        objectName: "Text_UserID"
        x: 20; width: parent.width - 48; height: 42
        align: row.mine ? Qt.AlignRight : Qt.AlignLeft
        minSize: Theme.small; literal: true; elide: true
        color: row.mine ? Theme.info : Theme.gold
    }
    Box {
        id: bubble

        readonly property var colors: Theme.tones[row.mine ? "blue" : "navy"]

        x: row.mine ? row.width - width - Theme.gap : Theme.gapSmall
        y: 44
        width: line.width + 2 * Theme.pad
        height: line.height + 2 * Theme.gap
        radius: Theme.radius
        color: row.mine ? colors.bottom : colors.top
        bottomColor: row.mine ? colors.lip : colors.bottom
        borderColor: Qt.alpha(colors.light, 0.55)
        borderWidth: 2

        Body {
            id: line

            objectName: "Text_Chat"
            x: Theme.pad; y: Theme.gap
            maxWidth: row.widest; minSize: Theme.normal
            align: Qt.AlignLeft; literal: true; elide: true
        }
    }
}
