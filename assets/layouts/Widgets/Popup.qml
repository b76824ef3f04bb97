import QtQuick
import Engine

// A window over the dimmed game, with "Title", "Button_Close" and "Button_Background". Its children fill the
// padded inside, which is 72 narrower and 140 lower than the panel.
ViewRoot {
    id: popup

    default property alias content: frame.content
    property alias titleKey: frame.titleKey
    property real panelWidth: 960
    property real panelHeight: contentHeight + frame.chrome
    // Set this in place of panelHeight to make the panel fit what it holds.
    property real contentHeight: 1060
    // Without it there is no cross, and a tap beside the panel does nothing.
    property bool closable: true

    sortingLayer: View.Popups
    visible: false

    Dimmer { interactable: popup.closable }
    Frame {
        id: frame

        objectName: "Frame"
        anchors.centerIn: parent
        width: popup.panelWidth
        height: popup.panelHeight
    }
    CloseButton {
        visible: popup.closable
        x: frame.x + frame.width - width + 18
        y: frame.y - 26
    }
}
