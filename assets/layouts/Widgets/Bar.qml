import QtQuick
import Engine

// A progress bar, with the label "Text" on it.
Slider {
    id: bar

    property string tone: "gold"
    property alias labelKey: label.textKey
    property alias text: label.text

    width: 400
    height: 44

    Decoration {
        Box {
            width: bar.width
            height: bar.height
            radius: height / 2
            color: Theme.night
            bottomColor: "#232850"
            borderColor: Theme.outline
            borderWidth: Theme.line
        }
    }
    // The fill is cut, not resized, so that a moving bar is not painted anew each frame.
    Decoration {
        Item {
            x: Theme.line
            y: Theme.line
            width: fill.width * bar.position
            height: fill.height
            clip: true

            Box {
                id: fill

                width: bar.width - 2 * Theme.line
                height: bar.height - 2 * Theme.line
                radius: height / 2
                color: Theme.tones[bar.tone].top
                bottomColor: Theme.tones[bar.tone].bottom

                Box {
                    x: parent.radius / 2
                    y: parent.height * 0.12
                    width: parent.width - 2 * x
                    height: parent.height * 0.26
                    radius: height / 2
                    color: "#58ffffff"
                }
            }
        }
    }
    Amount {
        id: label

        objectName: "Text"
        anchors.centerIn: parent
        maxWidth: bar.width - 20
        size: Math.max(22, Math.min(Theme.normal, bar.height * 0.62))
        outlineWidth: 3
    }
}
