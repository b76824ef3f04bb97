import QtQuick
import Engine

// An icon with an amount, such as a currency. Its parts are "Icon" and "Text".
Item {
    property alias icon: image.picture
    property alias labelKey: label.textKey
    property alias text: label.text

    width: 240
    height: 60

    Box {
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: parent.height / 3
        radius: height / 2
        color: Theme.glass
        borderColor: Qt.alpha(Theme.rim, 0.7)
        borderWidth: 2
    }
    Icon {
        id: image

        objectName: "Icon"
        anchors.verticalCenter: parent.verticalCenter
        size: parent.height + 6
    }
    Amount {
        id: label

        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: image.width + 4
        anchors.rightMargin: 22
        size: parent.height * 0.53
        align: Qt.AlignRight
    }
}
