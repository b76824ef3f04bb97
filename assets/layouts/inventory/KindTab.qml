import QtQuick
import Engine
import Widgets

// One choice of the inventory's strip of kinds: a picture over its name.
TabButton {
    id: tab

    property alias picture: image.picture
    property alias nameKey: name.textKey

    Icon { id: image; anchors.horizontalCenter: parent.horizontalCenter; y: 2; size: 58 }
    Amount { id: name; x: 6; y: 54; width: parent.width - 12; height: 34; size: Theme.tiny; color: tab.isOn ? Theme.text : Theme.muted }
}
