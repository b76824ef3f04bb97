import QtQuick
import Engine
import Widgets
import "../shop"

// One reward of a pass step, on the button that claims it. Its card puts the marks on it.
TapArea {
    default property alias marks: marks.data

    y: 12
    width: 112
    height: 112

    Glow { objectName: "Glow"; size: 200; visible: false }
    RewardIcon { size: parent.width }
    Item { id: marks; anchors.fill: parent }
}
