import QtQuick
import Engine

// A button with a price under its caption. Its parts are "Text", "Price/Image" and "Price/Text_Price".
TapArea {
    id: button

    property string tone: "gold"
    property alias labelKey: label.textKey
    property alias priceKey: price.textKey
    property alias priceText: price.text
    property alias icon: image.picture

    control: "CostButton"
    width: 300
    height: 128
    pressedScale: 1

    Plate {
        id: plate

        anchors.fill: parent
        tone: button.usable ? button.tone : "grey"
        sunk: button.pressed && button.usable

        Amount {
            id: label

            objectName: "Text"
            x: 12
            y: 2
            width: parent.width - 24
            height: text ? parent.height * 0.5 : 0
            size: Math.min(Theme.normal, button.height * 0.27)
            outlineColor: plate.colors.ink
        }
        // Dark, so that a red shortage reads on every tone.
        Box {
            x: 10
            y: label.text ? label.y + label.height : (parent.height - height) / 2
            width: parent.width - 20
            height: label.text ? parent.height - label.height - 10 : Math.min(60, parent.height - 16)
            radius: 14
            color: "#f0140f28"

            Row {
                objectName: "Price"
                anchors.centerIn: parent
                height: parent.height
                spacing: 6

                Icon {
                    id: image

                    objectName: "Image"
                    size: picture ? parent.height : 0
                }
                Label {
                    id: price

                    objectName: "Text_Price"
                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: button.width - image.width - 48
                    size: Math.min(Theme.normal, parent.height * 0.66)
                    bold: true
                    color: Theme.text
                }
            }
        }
    }
}
