import QtQuick
import Engine
import Widgets

ViewRoot {
    view: "NetworkWaitView"
    sortingLayer: View.NetworkWait
    visible: false

    Dimmer { interactable: false }
    Panel {
        anchors.centerIn: parent
        width: 860
        height: 480

        Spinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter; y: 44; size: 210 }
        Icon { anchors.centerIn: spinner; size: 96; picture: "ui/wifi" }
        Heading { x: 40; y: 280; width: 780; height: 64; textKey: 2030100 }
        Body { x: 40; y: 346; width: 780; height: 96; size: Theme.small; color: Theme.muted; textKey: 2030101 }
    }
}
