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

    Icon {
        anchors.centerIn: parent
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
    Icon {
        anchors.centerIn: parent
        size: 64
        picture: "widgets/red_dot"
    }
}
