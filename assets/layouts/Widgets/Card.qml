import QtQuick
import Engine

// A raised row or tile of a list. It is as wide as its parent unless told otherwise.
Item {
    id: card

    property bool highlighted: false
    property alias tone: plate.tone

    width: parent ? parent.width : 0
    height: 160

    Plate {
        id: plate

        anchors.fill: parent
        tone: "card"
        lip: 6
        gloss: false
    }
    Decoration {
        visible: card.highlighted

        Box {
            width: card.width
            height: card.height
            radius: Theme.radius
            color: "#286f8cff"
            bottomColor: "#08ffd35c"
            borderColor: Theme.gold
            borderWidth: 5
        }
    }
}
