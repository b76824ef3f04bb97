import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "HighlighterView"
    sortingLayer: View.Tutorial
    visible: false

    Item {
        objectName: "Pointer"
        anchors.fill: parent

        Item {
            objectName: "Highlighter"

            Box { anchors.fill: parent; anchors.margins: -18; radius: Theme.radius + 18; color: "transparent"; borderColor: Qt.alpha(Theme.gold, 0.35); borderWidth: 10 }
            Box { anchors.fill: parent; anchors.margins: -8; radius: Theme.radius + 8; color: "transparent"; borderColor: Theme.text; borderWidth: 7 }

            // Placed by the view: its fingertip on the target's edge, the hand outside, off the target's texts.
            Item {
                objectName: "Arrow"
                width: 128
                height: 128

                Icon { size: 128; picture: "ui/hand" }
            }
        }

        Item {
            objectName: "TextBox"
            width: instruction.x + instruction.width + 36
            height: Math.max(136, instruction.height + 48)

            Box { anchors.fill: parent; radius: 32; color: Theme.panel; bottomColor: Theme.panelShade; borderColor: Theme.gold; borderWidth: 5 }
            Icon { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 96; picture: "ui/lantern" }
            Body { id: instruction; objectName: "Text"; x: 130; anchors.verticalCenter: parent.verticalCenter; maxWidth: 420; align: Qt.AlignLeft; bold: true }
        }
    }
}
