import QtQuick
import Engine
import Widgets

// The emblem that brings one kind of dungeon's page to the front.
Toggle {
    id: tab

    required property string kind
    required property string page
    required property int lockKey

    width: 168
    height: 132

    ClickSound {}
    Link { shows: tab.page }
    ContentLock { key: tab.lockKey }
    Plate {
        anchors.fill: parent
        lip: 8
        tone: tab.isOn ? "gold" : "card"
        gloss: tab.isOn
        sunk: tab.pressed && tab.usable

        Icon { anchors.centerIn: parent; size: 104; picture: "dungeons/" + tab.kind }
    }
}
