import QtQuick
import Engine

// One choice of a TabStrip. Its parts are "Text" and "Icon".
Toggle {
    id: tab

    property alias labelKey: label.textKey
    property alias text: label.text
    property string icon
    property string tone: "gold"

    width: parent && parent.tabWidth ? parent.tabWidth : 200
    height: parent && parent.tabWidth ? parent.height : 80

    ClickSound {}
    Plate {
        id: plate

        anchors.fill: parent
        radius: 20
        lip: 6
        tone: tab.isOn ? tab.tone : "card"
        gloss: tab.isOn
        sunk: tab.pressed && tab.usable

        Row {
            anchors.centerIn: parent
            spacing: tab.icon && label.text ? 6 : 0

            Icon {
                id: image

                objectName: "Icon"
                anchors.verticalCenter: parent.verticalCenter
                size: tab.icon ? tab.height * 0.68 : 0
                picture: tab.icon
            }
            Amount {
                id: label

                objectName: "Text"
                anchors.verticalCenter: parent.verticalCenter
                maxWidth: tab.width - image.width - 28
                size: Math.min(Theme.normal, tab.height * 0.4)
                color: tab.isOn ? Theme.text : Theme.muted
                outlineColor: plate.colors.ink
                outlineWidth: tab.isOn ? 4 : 3
            }
        }
    }
}
