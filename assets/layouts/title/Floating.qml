import QtQuick
import Engine
import Widgets

// A picture that drifts gently up and down.
Image {
    id: image
    property real rise: 14
    property int period: 3600
    transform: Translate {
        SequentialAnimation on y {
            running: image.visible
            loops: Animation.Infinite
            NumberAnimation { to: -image.rise; duration: image.period / 2; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: image.period / 2; easing.type: Easing.InOutSine }
        }
    }
}
