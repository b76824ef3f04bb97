import QtQuick
import Engine

// An on/off switch.
Toggle {
    id: toggle

    grouped: false
    width: 132
    height: 68
    opacity: usable ? 1 : 0.5

    ClickSound {}
    Box {
        anchors.fill: parent
        anchors.margins: 4
        radius: height / 2
        color: toggle.isOn ? Theme.tones.green.bottom : Theme.night
        bottomColor: toggle.isOn ? Theme.tones.green.top : Theme.well
        borderColor: toggle.isOn ? Theme.outline : Theme.rim
        borderWidth: Theme.line
    }
    Plate {
        x: toggle.isOn ? toggle.width - width : 0
        width: toggle.height
        height: toggle.height
        radius: height / 2
        lip: 4
        gloss: false
        tone: toggle.isOn ? "gold" : "grey"
    }
}
