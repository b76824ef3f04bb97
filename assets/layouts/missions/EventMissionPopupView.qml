import QtQuick
import Engine
import Widgets

Page {
    view: "EventMissionPopupView"

    Well {
        width: parent.width
        height: parent.height - 128

        MissionList { objectName: "List_Event" }
    }

    Caption { anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2080215; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "ButtonReceiveAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; labelKey: 2030006 }
}
