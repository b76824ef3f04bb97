import QtQuick
import Engine
import Widgets
import "../shop"

// The layout of PassReward.
TapArea {
    y: 12
    width: 112
    height: 112

    Attach { type: "PassReward" }
    Glow { objectName: "Glow"; size: 200; visible: false }
    RewardIcon { size: parent.width }
    ClaimedMark { objectName: "Select" }
    Icon { objectName: "Curtain"; x: -18; y: -6; size: 56; picture: "ui/lock" }
}
