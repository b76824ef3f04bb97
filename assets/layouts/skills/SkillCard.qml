import QtQuick
import Engine
import Widgets

// One skill of a list: picture, name, stars and, while it is locked, what opens it. The lock lets taps through.
TapArea {
    id: card

    readonly property real textX: tile.x + tile.width + 10
    readonly property real textWidth: width - textX - 14

    Attach { type: "SkillSlot" }
    Card { height: card.height }
    SkillTile { id: tile; x: 10; y: 8; size: card.height - 22 }
    Item {
        anchors.fill: parent
        visible: !lock.visible

        Amount {
            objectName: "Text_SkillName"
            x: card.textX; y: card.height * 0.42 - height; width: card.textWidth; height: card.height * 0.34
            size: card.height > 140 ? Theme.large : Theme.small
            align: Qt.AlignLeft
        }
        Stars { x: card.textX; y: card.height * 0.5; count: 6; size: card.height * 0.3 }
    }
    Box {
        id: lock

        objectName: "Lock_Skill"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.veil
        visible: false

        Icon { x: tile.x + (tile.width - width) / 2; y: tile.y + (tile.height - height) / 2; size: tile.size * 0.56; picture: "ui/lock" }
        Body {
            objectName: "Text_Lock"
            x: card.textX; y: 10; width: card.textWidth; height: card.height - 26
            size: card.height > 140 ? Theme.normal : Theme.tiny
            color: Theme.muted
            align: Qt.AlignLeft
        }
    }
}
