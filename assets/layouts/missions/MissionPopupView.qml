import QtQuick
import Engine
import Widgets

Popup {
    view: "MissionPopupView"
    titleKey: 2080211
    panelHeight: 1480

    TabStrip {
        TabButton {
            objectName: "Toggle_Daily"
            labelKey: 2080212
            icon: "ui/clock"
            isOn: true
            Link { shows: "List_Daily" }
            Link { shows: "Caption_Daily" }
            RedDot { name: "mission_daily"; parentName: "MISSION" }
        }
        TabButton {
            objectName: "Toggle_Repeat"
            labelKey: 2080213
            icon: "ui/repeat"
            Link { shows: "List_Repeat" }
            Link { shows: "Caption_Repeat" }
            RedDot { name: "mission_repeat"; parentName: "MISSION" }
        }
    }

    Well {
        y: 100
        width: parent.width
        height: parent.height - y - 128

        MissionList { objectName: "List_Daily" }
        MissionList { objectName: "List_Repeat"; visible: false }
    }

    Caption { objectName: "Caption_Daily"; anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2080214; align: Qt.AlignLeft; wrap: true }
    Caption { objectName: "Caption_Repeat"; visible: false; anchors.bottom: parent.bottom; width: parent.width - 340; height: 104; textKey: 2080216; align: Qt.AlignLeft; wrap: true }
    ActionButton { objectName: "Button_ReceiveAll"; anchors.bottom: parent.bottom; anchors.right: parent.right; width: 320; labelKey: 2030006 }
}
