import QtQuick
import Engine

// One line of a table of values. Its parts are "Icon", "Name" and "Value".
Box {
    id: row

    property string icon
    property alias nameKey: name.textKey
    property alias valueKey: value.textKey
    property alias valueText: value.text
    property alias valueColor: value.color

    width: parent ? parent.width : 0
    height: 60
    radius: 14
    color: "#1cafbaff"

    Icon {
        id: image

        objectName: "Icon"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        size: row.icon ? row.height - 10 : 0
        picture: row.icon
    }
    Caption {
        id: name

        objectName: "Name"
        x: image.width + 20
        width: row.width * 0.62 - x
        height: row.height
        size: Math.min(Theme.normal, row.height * 0.52)
        align: Qt.AlignLeft
    }
    Amount {
        id: value

        objectName: "Value"
        x: row.width * 0.62
        width: row.width * 0.38 - 18
        height: row.height
        size: name.size
        color: Theme.gold
        align: Qt.AlignRight
    }
}
