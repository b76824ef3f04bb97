import QtQuick
import Engine
import Widgets

Popup {
    view: "DungeonSweepRewardPopupView"
    titleKey: 2090093
    panelWidth: 880
    contentHeight: 490 + slots.height

    Heading { objectName: "Text_Dungeon"; width: parent.width; height: 60; color: Theme.gold }
    Caption { y: 62; width: parent.width; height: 44; textKey: 2090095 }
    Well {
        y: 126
        width: parent.width
        height: slots.height + 56

        Grid {
            id: slots

            objectName: "Slots"
            anchors.centerIn: parent
            columns: 5
            spacing: 12

            Template { RewardSlot { objectName: "Slot"; size: 144 } }
        }
    }
    Stepper { objectName: "Stepper"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 274 }
    CostButton { objectName: "Button_Sweep"; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter; width: 400; height: 144; labelKey: 2090093 }
}
