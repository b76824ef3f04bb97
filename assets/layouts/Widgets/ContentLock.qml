import QtQuick
import Engine

// Locks the button or toggle that it is written in by a row of the content-lock table.
Item {
    id: lock

    required property int key
    property alias radius: cover.radius
    property alias shift: cover.shift

    anchors.fill: parent
    z: 50

    Attach {
        type: "ContentLockElement"

        property int key: lock.key
    }
    LockCover {
        id: cover

        visible: false
    }
}
