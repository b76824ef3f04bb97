import QtQuick
import Engine
import Widgets

Popup {
    view: "SingleRewardResultView"
    titleKey: 1100006
    panelWidth: 720
    contentHeight: 340

    Glow { size: 440 }
    RewardSlot { objectName: "Slot"; anchors.centerIn: parent; size: 220; sparkling: true }
}
