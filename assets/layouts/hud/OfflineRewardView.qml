import QtQuick
import Engine
import Widgets

Popup {
    view: "OfflineRewardView"
    titleKey: 2090066
    contentHeight: 590 + slots.height

    Item {
        width: parent.width
        height: 220

        Glow { size: 380; color: Theme.info }
        Icon { anchors.centerIn: parent; size: 210; picture: "ui/offline" }
    }
    Heading { objectName: "Text_Time"; y: 226; width: parent.width; height: 64; textKey: 2090067 }
    Caption { objectName: "Text_MaxTime"; y: 292; width: parent.width; height: 44; textKey: 2090068 }
    Well {
        y: 376
        width: parent.width
        height: slots.height + 56

        Grid {
            id: slots

            objectName: "Slots"
            anchors.centerIn: parent
            columns: 5
            spacing: Theme.gap

            Template { RewardSlot { objectName: "Slot"; size: 152; sparkling: true } }
        }
    }
    ActionButton {
        objectName: "Button_Ok"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: 380
        labelKey: 2030000

        Link { closes: "OfflineRewardView" }
    }
}
