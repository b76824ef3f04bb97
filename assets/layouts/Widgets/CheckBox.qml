import QtQuick
import Engine

// A box to tick, with its caption "Text" beside it.
Toggle {
    id: box

    property alias labelKey: label.textKey

    grouped: false
    width: 360
    height: 64

    ClickSound {}
    Well {
        width: box.height
        height: box.height
        radius: 16
        borderColor: box.isOn ? Theme.gold : Theme.rim
        borderWidth: Theme.line

        Icon {
            visible: box.isOn
            anchors.centerIn: parent
            size: parent.width * 0.86
            picture: "widgets/tick"
        }
    }
    Body {
        id: label

        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: box.height + Theme.gap
        align: Qt.AlignLeft
        opacity: box.usable ? 1 : 0.5
    }
}
