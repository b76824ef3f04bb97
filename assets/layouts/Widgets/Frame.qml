import QtQuick
import Engine

// A gold-trimmed panel under a title ribbon. Its children fill the padded inside.
Item {
    id: frame

    default property alias content: inside.data
    property alias titleKey: ribbon.titleKey
    property alias titleText: ribbon.text
    // What the ribbon and the padding add to the height of the inside.
    readonly property int chrome: inside.anchors.topMargin + inside.anchors.bottomMargin

    width: 960
    height: 1200

    Panel {
        anchors.fill: parent
        radius: 44
        trim: "#d99a3a"

        Image {
            x: 12
            y: 12
            width: parent.width - 24
            height: width / 4
            picture: "widgets/lamplight"
            stretch: true
        }
        Icon { x: 2; anchors.bottom: parent.bottom; anchors.bottomMargin: 2; size: 76; picture: "widgets/corner" }
        Icon { x: parent.width - 78; anchors.bottom: parent.bottom; anchors.bottomMargin: 2; size: 76; picture: "widgets/corner"; mirror: true }
    }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: -48
        width: Math.min(700, frame.width - 170)
    }
    Item {
        id: inside

        anchors.fill: parent
        anchors.margins: 36
        anchors.topMargin: 100
        anchors.bottomMargin: 40
    }
}
