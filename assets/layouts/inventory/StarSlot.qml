import QtQuick
import Engine
import Widgets

// An item slot with a row of stars across its lower edge.
ItemSlot {
    id: slot

    Stars { anchors.horizontalCenter: parent.horizontalCenter; y: slot.size - size * 0.36; count: 6; size: slot.size * 0.185 }
}
