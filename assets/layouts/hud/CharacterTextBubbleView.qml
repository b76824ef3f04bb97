import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "CharacterTextBubbleView"
    sortingLayer: View.Hud
    visible: false

    Box { x: 540 - width / 2; y: 700; width: 34; height: 34; rotation: 45; radius: 5; color: Theme.text; borderColor: Theme.outline; borderWidth: Theme.line }
    Box {
        x: 540 - width / 2
        y: 720 - height
        width: words.width + 56
        height: words.height + 36
        radius: 30
        color: Theme.text
        borderColor: Theme.outline
        borderWidth: Theme.line

        Box { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 8; width: 32; height: 8; color: Theme.text }
        Body { id: words; objectName: "Text"; anchors.centerIn: parent; maxWidth: 640; size: Theme.small; bold: true; color: Theme.outline }
    }
}
