import QtQuick
import Engine

// Stands in the middle of a list that has nothing in it.
Item {
    property alias icon: image.picture
    property alias labelKey: label.textKey

    objectName: "EmptyHint"
    anchors.centerIn: parent
    width: parent.width - 120; height: 280

    Icon { id: image; anchors.horizontalCenter: parent.horizontalCenter; size: 160; opacity: 0.7 }
    Body { id: label; y: 170; width: parent.width; height: 110; color: Theme.muted }
}
