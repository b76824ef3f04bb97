import QtQuick
import Engine
import Widgets
import "../hud"

// The chat's latest line, above the skill bar.
ViewRoot {
    view: "ShortChatView"
    sortingLayer: View.Hud

    TapArea {
        objectName: "Button_Chat"
        x: Theme.pad; y: 1524; width: 1032; height: 56
        pressedScale: 0.99

        Glass { anchors.fill: parent; radius: height / 2 }
        Icon { x: 16; y: 4; size: 48; picture: "ui/chat" }
        Item {
            anchors { fill: parent; leftMargin: 78; rightMargin: Theme.pad }

            Caption { objectName: "Text_Guide"; anchors.fill: parent; align: Qt.AlignLeft; textKey: 2160001 }
            Caption { objectName: "Text_Loading"; visible: false; anchors.fill: parent; align: Qt.AlignLeft; textKey: 2160002 }
            Item {
                objectName: "Line"
                visible: false
                anchors.fill: parent

                Caption {
                    id: sender

                    objectName: "Text_UserID"
                    height: parent.height
                    maxWidth: 380; minSize: Theme.small; literal: true; elide: true
                    color: Theme.gold
                }
                Caption {
                    objectName: "Text_Chat"
                    x: sender.width + 12; width: parent.width - x; height: parent.height
                    align: Qt.AlignLeft; minSize: Theme.small; literal: true; elide: true
                    color: Theme.text
                }
            }
        }
    }
}
