import QtQuick
import Engine

// The raised, outlined slab that buttons and cards are made of. Its children lie on its face and sink with it.
Item {
    id: plate

    default property alias content: face.data
    property string tone: "navy"
    property real radius: Theme.radius
    property int lip: 10
    property bool sunk: false
    property bool gloss: true
    readonly property var colors: Theme.tones[tone]

    Decoration {
        Box {
            y: face.y - Theme.line
            width: plate.width
            height: plate.height - y
            radius: plate.radius
            color: plate.colors.lip
            borderColor: Theme.outline
            borderWidth: Theme.line

            Box {
                x: Theme.line
                y: Theme.line
                width: face.width
                height: face.height
                radius: plate.radius - Theme.line
                color: plate.colors.top
                bottomColor: plate.colors.bottom
                borderColor: Qt.alpha(plate.colors.light, 0.55)
                borderWidth: 2

                Box {
                    visible: plate.gloss
                    x: 8
                    y: 6
                    width: parent.width - 16
                    height: parent.height * 0.42
                    radius: Math.min(parent.radius - 6, height / 2)
                    color: "#48ffffff"
                    bottomColor: "#10ffffff"
                }
            }
        }
    }
    Item {
        id: face

        x: Theme.line
        y: Theme.line + (plate.sunk ? plate.lip - 2 : 0)
        width: plate.width - 2 * Theme.line
        height: plate.height - 2 * Theme.line - plate.lip
    }
}
