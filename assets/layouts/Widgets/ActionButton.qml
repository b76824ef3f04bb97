import QtQuick
import Engine

// The standard button: a word, an icon or both on a plate. Its parts are "Text" and "Icon".
TapArea {
    id: button

    property string tone: "gold"
    property alias labelKey: label.textKey
    property alias text: label.text
    property alias textSize: label.size
    property string icon

    width: 300
    height: 104
    pressedScale: 1

    Plate {
        id: plate

        anchors.fill: parent
        radius: Math.min(Theme.radius, height * 0.28)
        lip: height < 80 ? 7 : 10
        tone: button.usable ? button.tone : "grey"
        sunk: button.pressed && button.usable

        Row {
            anchors.centerIn: parent
            spacing: button.icon && label.text ? Theme.gapSmall : 0
            opacity: button.usable ? 1 : 0.7

            Icon {
                id: image

                objectName: "Icon"
                anchors.verticalCenter: parent.verticalCenter
                size: button.icon ? Math.min(72, button.height * 0.6) : 0
                picture: button.icon
                grayscale: !button.usable
            }
            Amount {
                id: label

                objectName: "Text"
                anchors.verticalCenter: parent.verticalCenter
                maxWidth: button.width - image.width - 36
                size: Math.min(Theme.large, button.height * 0.38)
                outlineColor: plate.colors.ink
            }
        }
    }
}
