import QtQuick
import Engine

// A thin rule with a gem in its middle.
Item {
    width: parent ? parent.width : 0
    height: 20

    Image {
        anchors.fill: parent
        picture: "widgets/rule"
        stretch: true
    }
    Icon {
        anchors.centerIn: parent
        size: 24
        picture: "widgets/gem"
    }
}
