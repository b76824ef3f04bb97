import QtQuick
import Engine
import Widgets
import "../shop"

// The layout of BingoRewardWidget: a prize under the number of lines or boards that wins it.
Item {
    id: slot

    property alias tone: goal.tone

    objectName: "BingoReward"
    width: 112
    height: 112
    visible: false

    Attach { type: "BingoRewardWidget" }
    RewardIcon { objectName: "Prize"; size: slot.width }
    Box {
        objectName: "CollectedFrame"
        anchors.fill: parent
        visible: false
        radius: 18
        color: Theme.veil

        Icon { anchors.centerIn: parent; size: 80; picture: "ui/check" }
    }
    Tag { id: goal; objectName: "Goal"; x: -16; y: -12; labelKey: 10001 }
}
