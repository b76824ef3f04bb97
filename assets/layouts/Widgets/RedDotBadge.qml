import QtQuick
import Engine

// The picture that RedDotDisplayer puts on the corner of its carrier.
Item {
    id: badge

    property bool isLeft: false

    objectName: "red_dot(autogen)"
    visible: false
    x: isLeft || !parent ? -18 : parent.width - width + 18
    y: -18
    z: 100
    width: 64
    height: 64
    // What is locked must not beckon.
    opacity: parent && parent.interactable === false ? 0 : 1

    // Most dots are never lit in a scene, so their pictures are made when the badge is first drawn.
    Decoration {
        Icon {
            x: (badge.width - width) / 2
            y: (badge.height - height) / 2
            size: 64
            picture: "widgets/red_dot"

            // A decoration wraps one picture, so the glow hangs under the dot and is drawn behind it.
            Icon {
                anchors.centerIn: parent
                z: -1
                size: 128
                picture: "widgets/glow"
                color: "red"
                opacity: 0

                // The two pulses start again each time the badge is shown, and stop while it is hidden.
                SequentialAnimation on opacity {
                    id: alphaBind

                    running: badge.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 0; to: 0.75; duration: 400; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.75; to: 0; duration: 400; easing.type: Easing.InOutSine }
                }
                SequentialAnimation on scale {
                    id: sizeBind

                    running: badge.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 1.1; duration: 400; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.1; to: 1; duration: 400; easing.type: Easing.InOutSine }
                }
            }
        }
    }
}
